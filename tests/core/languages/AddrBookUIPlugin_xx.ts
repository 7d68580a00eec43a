<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A language that lacks texts and keys: what it lacks is taken from English. -->
<TS version="2.1" language="xx">
<context>
    <name></name>
    <message id="IDS_OK">
        <source>IDS_OK</source>
        <translation>xx-OK</translation>
    </message>
    <message id="IDS_PMMENU_DELETE">
        <source>IDS_PMMENU_DELETE</source>
        <translation>xx-Delete</translation>
    </message>
    <message id="IDS_PMMENU_SEND_MMS">
        <source>IDS_PMMENU_SEND_MMS</source>
        <translation>xx-MMS</translation>
    </message>
    <message id="IDS_PMMENU_SEND_MMS_KEY">
        <source>IDS_PMMENU_SEND_MMS_KEY</source>
        <translation>Ctrl+Alt+M</translation>
    </message>
</context>
</TS>
