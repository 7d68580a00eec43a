// Runs the CSV reader's fuzzing entry point without a fuzzing engine: over generated hostile
// inputs, and over the files named on the command line (inputs a fuzzer saved).
#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <vector>

// Feeds byte strings to LLVMFuzzerTestOneInput, the entry point a fuzzing engine calls, from an
// ordinary main. With arguments, main reads the named files and runs them in turn; without, it
// runs the handwritten edge cases and random noise from hostileInputs. Both ways go through run,
// which drops the result, so a bad input shows only when the process dies inside the entry point.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
const qsizetype kChunk = 64 * 1024; // what the reader hands its parser at a time

// Puts the little-endian byte order mark before the string's code units as they lie in memory.
// size() counts units of two bytes, hence the factor.
QByteArray utf16(const QString& text)
{
    return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// A header, then filler that puts what follows exactly at the reader's chunk boundary.
QByteArray atChunkEnd(const QByteArray& tail)
{
    QByteArray bytes("Name,Note\r\nA,\"");
    // The header and opening of the row take 14 bytes, and the closing quote with its line end
    // takes 3. The filler is therefore 65536 - 14 - 3 = 65519 bytes, and tail starts at offset
    // 65536.
    bytes += QByteArray(kChunk - bytes.size() - 3, 'x');
    return bytes + "\"\r\n" + tail;
}

std::vector<QByteArray> hostileInputs()
{
    // "\xFF\xFE" "A" is split in two because A is a hex digit and would otherwise become part of
    // the escape before it.
    std::vector<QByteArray> inputs = {
        QByteArray(), QByteArray(1, '\0'), "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF", "\xFF\xFE" "A",
        "\r", "\n", "\r\n\r\n", ",", ";;;", "\t", "\"", "\"\"", "\"\",\"\"", "\"\"\"",
        "Name,Phone\r\n\"A,1\r\n", "Name,Phone\r\n\"A\"b,1\r\n", "Name,Phone\r\n\"A\" \"b\r\n",
        "Name,Phone\r\nBob \"The Builder\" Smith,1\r\n", "Na\"me\r\n\"", "\"Name\r\n",
        "sep=", "sep=;", "sep=;\r", "sep=\t\n\n", "sep=,\r\nsep=;\r\n", "sep=|\r\nA\r\n",
        "Name, first;Mobile\r\nAl;1\r\n", "\r\nName;mobile\r\nAnna;1\r\n", "a\tb;c,d\r\n1\t2;3,4\r\n",
        "Name\r\n,,Extra\r\n", "Name\r\n \r\n\t\r\n\"\"\r\n", "J\xFCrgen,1\r\nZo\xC3\xAB\r\n",
        "\xC0\xAF,\xED\xA0\x80,\xF4\x90\x80\x80,\xF0\x9F\x98", "\xEF\xBB\xBF\xFF\xFE", "A\r\nB\0",
        QByteArray("a,").repeated(1024) + "a\r\nx\r\n", QByteArray("a,").repeated(1023) + "a\r\nx\r\n",
        QByteArray(",").repeated(100000) + "\r\nName\r\nA\r\n", "Name," + QByteArray(200000, 'x'),
        "\"" + QByteArray(200000, ','), QByteArray("\"\"").repeated(50000),
        utf16(QStringLiteral("Name\r\nA") + QChar(0xD800) + QStringLiteral(",") + QChar(0xDC00)),
        utf16(QStringLiteral("Name,Mobile\r\nAl,1\r\n")) + "\n",
        atChunkEnd("\"B\",1\r\n"), atChunkEnd("B\"x\",1\r\n"), atChunkEnd("\r\n\r\n"),
        atChunkEnd("\"open\r\n"), atChunkEnd("Ren\xE9\r\n"), atChunkEnd(QByteArray("\0", 1)),
    };
    QByteArray header("Name,Mobile\r\n");
    // Puts a lone "\r" right after the comma, giving "Name,\rMobile\r\n". With the rows added
    // below, one input mixes all three kinds of line end.
    header.insert(5, "\r");
    inputs.push_back(header + "A,1\rB,2\n");
    // Noise made of the characters the reader decides by, and plain noise.
    QRandomGenerator random(20270102);
    const char alphabet[] = ",;\t\"\r\n sep=a\xC3\xA9\xFF\xFE\xEF\xBB\xBF\xED\xA0";
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes(qsizetype(random.bounded(1, 600)), Qt::Uninitialized);
        // Overwrites all the uninitialized bytes. Every fourth round draws from all 256 byte
        // values, the others from the alphabet, where the -1 leaves out the literal's closing NUL.
        for (char& c : bytes)
            c = round % 4 == 3 ? char(random.bounded(256)) : alphabet[random.bounded(int(sizeof alphabet) - 1)];
        inputs.push_back(bytes);
    }
    return inputs;
}

void run(const QByteArray& bytes)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}
}

int main(int argc, char** argv)
{
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) {
            QFile file(QString::fromLocal8Bit(argv[i]));
            // The first file that can't be read ends the run with 1, and the files named after it
            // are not run.
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", argv[i]);
                return 1;
            }
            run(file.readAll());
        }
        return 0;
    }
    const std::vector<QByteArray> inputs = hostileInputs();
    for (const QByteArray& bytes : inputs)
        run(bytes);
    std::printf("%zu inputs read\n", inputs.size());
    return 0;
}
