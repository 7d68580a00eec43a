#include "KrvoCsvParser.h"

#include <csv.h>

#include <new>

namespace {
// The text is handed to the parser this much at a time, so that a sink that stops early
// is not kept waiting for the rest of a large file.
const size_t kChunk = 64 * 1024;
// The parser grows its field buffer by this much at a time: by its default of 128 bytes one
// long cell (a large note) would be copied over and over while it is read.
const size_t kFieldBlock = 1024 * 1024;
const unsigned char kStrict = CSV_STRICT | CSV_STRICT_FINI;

// The sink's callbacks run inside the C library: nothing may be thrown through it.
struct Feed {
    KrvoCsvRowSink& sink;
    bool stopped = false;
    bool outOfMemory = false;
};

void onField(void* data, size_t length, void* state)
{
    auto* feed = static_cast<Feed*>(state);
    if (feed->stopped)
        return;
    try {
        feed->sink.OnCell(data ? static_cast<const char*>(data) : "", data ? length : 0);
    } catch (const std::bad_alloc&) {
        feed->outOfMemory = feed->stopped = true;
    }
}

void onRowEnd(int, void* state)
{
    auto* feed = static_cast<Feed*>(state);
    if (feed->stopped)
        return;
    try {
        feed->stopped = !feed->sink.OnRowEnd();
    } catch (const std::bad_alloc&) {
        feed->outOfMemory = feed->stopped = true;
    }
}

// The strict parser stops at every quote it meets inside an unquoted field; that quote
// alone is then parsed leniently, which keeps it as a character.
bool passBareQuote(csv_parser& parser, const char* at, Feed& feed)
{
    if (csv_error(&parser) != CSV_EPARSE || parser.quoted || *at != '"')
        return false;
    csv_set_opts(&parser, kStrict & ~CSV_STRICT);
    const size_t used = csv_parse(&parser, at, 1, onField, onRowEnd, &feed);
    csv_set_opts(&parser, kStrict);
    parser.status = CSV_SUCCESS;
    return used == 1;
}

KrvoCsvParser::Result feedAll(csv_parser& parser, QByteArrayView text, Feed& feed)
{
    const char* data = text.data();
    const size_t size = size_t(text.size());
    size_t at = 0;
    while (at < size && !feed.stopped) {
        const size_t length = std::min(kChunk, size - at);
        size_t used = csv_parse(&parser, data + at, length, onField, onRowEnd, &feed);
        // What follows the row the sink stopped at is no concern of the parse.
        if (feed.stopped)
            break;
        if (used < length) {
            if (csv_error(&parser) == CSV_ENOMEM)
                return KrvoCsvParser::Result::NoMemory;
            if (!passBareQuote(parser, data + at + used, feed))
                return KrvoCsvParser::Result::Malformed;
            ++used;
        }
        at += used;
    }
    if (feed.outOfMemory)
        return KrvoCsvParser::Result::NoMemory;
    if (feed.stopped)
        return KrvoCsvParser::Result::Stopped;
    if (csv_fini(&parser, onField, onRowEnd, &feed) != 0)
        return KrvoCsvParser::Result::Malformed;
    return feed.outOfMemory ? KrvoCsvParser::Result::NoMemory : KrvoCsvParser::Result::Complete;
}
}

KrvoCsvParser::Result KrvoCsvParser::Parse(QByteArrayView text, char delimiter, KrvoCsvRowSink& sink)
{
    csv_parser parser;
    if (csv_init(&parser, kStrict) != 0)
        return Result::NoMemory;
    // The parser's own blanks are space and tab; a tab that is the delimiter still ends a
    // field, as the parser looks for the delimiter first.
    csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
    csv_set_blk_size(&parser, kFieldBlock);
    Feed feed{sink};
    const Result result = feedAll(parser, text, feed);
    csv_free(&parser);
    return result;
}
