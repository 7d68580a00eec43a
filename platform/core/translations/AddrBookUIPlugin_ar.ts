<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="IDS_OK">
        <source>IDS_OK</source>
        <translation>موافق</translation>
    </message>
    <message id="IDS_CANCEL">
        <source>IDS_CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message id="IDS_PROMPT_CAPTION">
        <source>IDS_PROMPT_CAPTION</source>
        <translation>معلومات</translation>
    </message>
    <message id="IDS_ERROR_CAPTION">
        <source>IDS_ERROR_CAPTION</source>
        <translation>خطأ</translation>
    </message>
    <message id="IDS_LOCAL_PHONEBOOKUI">
        <source>IDS_LOCAL_PHONEBOOKUI</source>
        <translation>دفتر الهاتف المحلي (الكمبيوتر)</translation>
    </message>
    <message id="IDS_SIM">
        <source>IDS_SIM</source>
        <translation>بطاقة %s</translation>
    </message>
    <message id="IDS_PMMENU_ADD">
        <source>IDS_PMMENU_ADD</source>
        <translation>جهة اتصال جديدة</translation>
    </message>
    <message id="IDS_PMMENU_ADD_KEY">
        <source>IDS_PMMENU_ADD_KEY</source>
        <translation>Ctrl+J</translation>
    </message>
    <message id="IDS_PMMENU_DELETE">
        <source>IDS_PMMENU_DELETE</source>
        <translation>حذف</translation>
    </message>
    <message id="IDS_PMMENU_DELETE_KEY">
        <source>IDS_PMMENU_DELETE_KEY</source>
        <translation>Del</translation>
    </message>
    <message id="IDS_NAME">
        <source>IDS_NAME</source>
        <translation>الاسم</translation>
    </message>
    <message id="IDS_PHOTO_UNREADABLE">
        <source>IDS_PHOTO_UNREADABLE</source>
        <translation>تعذّرت قراءة الملف %s كصورة.</translation>
    </message>
    <message id="IDS_PHOTO_SAVE_FAILED">
        <source>IDS_PHOTO_SAVE_FAILED</source>
        <translation>تعذّر حفظ الصورة باسم %s.</translation>
    </message>
    <message id="IDS_PHOTO_NO_FOLDER">
        <source>IDS_PHOTO_NO_FOLDER</source>
        <translation>تعذّر حفظ الصورة: مجلد بيانات جهات الاتصال غير معروف.</translation>
    </message>
</context>
</TS>
