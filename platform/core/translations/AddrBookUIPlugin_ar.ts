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
    <message id="IDS_YES">
        <source>IDS_YES</source>
        <translation>نعم</translation>
    </message>
    <message id="IDS_NO">
        <source>IDS_NO</source>
        <translation>لا</translation>
    </message>
    <message id="IDS_CLOSE">
        <source>IDS_CLOSE</source>
        <translation>إغلاق</translation>
    </message>
    <message id="IDS_BUTTON_OK">
        <source>IDS_BUTTON_OK</source>
        <translation>موافق</translation>
    </message>
    <message id="IDS_BUTTON_CANCEL">
        <source>IDS_BUTTON_CANCEL</source>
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
    <message id="IDS_PLUGIN_NAME">
        <source>IDS_PLUGIN_NAME</source>
        <translation>جهات الاتصال</translation>
    </message>
    <message id="IDS_HOST_TITLE">
        <source>IDS_HOST_TITLE</source>
        <translation>مضيف دفتر العناوين</translation>
    </message>
    <message id="IDS_HOST_TAB_ADDRBOOK">
        <source>IDS_HOST_TAB_ADDRBOOK</source>
        <translation>دفتر العناوين</translation>
    </message>
    <message id="IDS_HOST_TAB_NOTIFICATIONS">
        <source>IDS_HOST_TAB_NOTIFICATIONS</source>
        <translation>الإشعارات</translation>
    </message>
    <message id="IDS_HOST_MENU_FILE">
        <source>IDS_HOST_MENU_FILE</source>
        <translation>ملف</translation>
    </message>
    <message id="IDS_HOST_MENU_QUIT">
        <source>IDS_HOST_MENU_QUIT</source>
        <translation>خروج</translation>
    </message>
    <message id="IDS_HOST_MENU_DEVICE">
        <source>IDS_HOST_MENU_DEVICE</source>
        <translation>الجهاز</translation>
    </message>
    <message id="IDS_HOST_MENU_LANGUAGE">
        <source>IDS_HOST_MENU_LANGUAGE</source>
        <translation>اللغة</translation>
    </message>
    <message id="IDS_HOST_MENU_MESSAGES">
        <source>IDS_HOST_MENU_MESSAGES</source>
        <translation>الرسائل</translation>
    </message>
    <message id="IDS_HOST_MENU_NEW_SMS">
        <source>IDS_HOST_MENU_NEW_SMS</source>
        <translation>رسالة SMS جديدة...</translation>
    </message>
    <message id="IDS_HOST_MENU_NEW_MMS">
        <source>IDS_HOST_MENU_NEW_MMS</source>
        <translation>رسالة MMS جديدة...</translation>
    </message>
    <message id="IDS_HOST_CLEAR">
        <source>IDS_HOST_CLEAR</source>
        <translation>مسح</translation>
    </message>
    <message id="IDS_HOST_PLUGIN_MISSING">
        <source>IDS_HOST_PLUGIN_MISSING</source>
        <translation>المكوّن الإضافي لدفتر العناوين غير متوفر، لذا هذه الصفحة فارغة.</translation>
    </message>
    <message id="IDS_HOST_STATUS_LOADED">
        <source>IDS_HOST_STATUS_LOADED</source>
        <translation>تم تحميل المكوّن الإضافي لدفتر العناوين</translation>
    </message>
    <message id="IDS_HOST_STATUS_NOT_LOADED">
        <source>IDS_HOST_STATUS_NOT_LOADED</source>
        <translation>لم يتم تحميل المكوّن الإضافي لدفتر العناوين</translation>
    </message>
    <message id="IDS_HOST_STATUS_SENT">
        <source>IDS_HOST_STATUS_SENT</source>
        <translation>أُرسل %1 (%2)</translation>
    </message>
    <message id="IDS_HOST_DEVICE_ATTACHED">
        <source>IDS_HOST_DEVICE_ATTACHED</source>
        <translation>بطاقة البيانات موصولة</translation>
    </message>
    <message id="IDS_HOST_DEVICE_SIM">
        <source>IDS_HOST_DEVICE_SIM</source>
        <translation>بطاقة SIM</translation>
    </message>
    <message id="IDS_HOST_SIM_READY">
        <source>IDS_HOST_SIM_READY</source>
        <translation>جاهزة</translation>
    </message>
    <message id="IDS_HOST_SIM_PIN">
        <source>IDS_HOST_SIM_PIN</source>
        <translation>معطلة: يلزم رمز PIN</translation>
    </message>
    <message id="IDS_HOST_SIM_PUK">
        <source>IDS_HOST_SIM_PUK</source>
        <translation>معطلة: يلزم رمز PUK</translation>
    </message>
    <message id="IDS_HOST_SIM_INVALID">
        <source>IDS_HOST_SIM_INVALID</source>
        <translation>غير صالحة</translation>
    </message>
    <message id="IDS_HOST_SIM_NONE">
        <source>IDS_HOST_SIM_NONE</source>
        <translation>لا توجد بطاقة SIM</translation>
    </message>
    <message id="IDS_HOST_DEVICE_SIM_TYPE">
        <source>IDS_HOST_DEVICE_SIM_TYPE</source>
        <translation>نوع بطاقة SIM</translation>
    </message>
    <message id="IDS_HOST_DEVICE_NETWORK">
        <source>IDS_HOST_DEVICE_NETWORK</source>
        <translation>الشبكة</translation>
    </message>
    <message id="IDS_HOST_NET_SERVICE">
        <source>IDS_HOST_NET_SERVICE</source>
        <translation>خدمة</translation>
    </message>
    <message id="IDS_HOST_NET_LIMITED">
        <source>IDS_HOST_NET_LIMITED</source>
        <translation>خدمة محدودة</translation>
    </message>
    <message id="IDS_HOST_NET_NONE">
        <source>IDS_HOST_NET_NONE</source>
        <translation>لا توجد خدمة</translation>
    </message>
    <message id="IDS_HOST_DEVICE_RADIO">
        <source>IDS_HOST_DEVICE_RADIO</source>
        <translation>الراديو قيد التشغيل</translation>
    </message>
    <message id="IDS_HOST_DEVICE_CALLS">
        <source>IDS_HOST_DEVICE_CALLS</source>
        <translation>المكالمات</translation>
    </message>
    <message id="IDS_HOST_CALLS_PERMITTED">
        <source>IDS_HOST_CALLS_PERMITTED</source>
        <translation>مسموح بها</translation>
    </message>
    <message id="IDS_HOST_CALLS_NO_SERVICE">
        <source>IDS_HOST_CALLS_NO_SERVICE</source>
        <translation>غير مسموح بها: لا توجد خدمة</translation>
    </message>
    <message id="IDS_HOST_CALLS_DATA">
        <source>IDS_HOST_CALLS_DATA</source>
        <translation>غير مسموح بها: اتصال بيانات</translation>
    </message>
    <message id="IDS_HOST_CALLS_EMERGENCY">
        <source>IDS_HOST_CALLS_EMERGENCY</source>
        <translation>غير مسموح بها: الطوارئ فقط</translation>
    </message>
    <message id="IDS_HOST_DEVICE_MULTIMODE">
        <source>IDS_HOST_DEVICE_MULTIMODE</source>
        <translation>بطاقة متعددة الأنماط</translation>
    </message>
    <message id="IDS_HOST_SIM_PHONEBOOK_LOADED">
        <source>IDS_HOST_SIM_PHONEBOOK_LOADED</source>
        <translation>تم تحميل دفتر هاتف SIM</translation>
    </message>
    <message id="IDS_HOST_CARD_PHONEBOOK_LOADED">
        <source>IDS_HOST_CARD_PHONEBOOK_LOADED</source>
        <translation>تم تحميل دفتر هاتف البطاقة</translation>
    </message>
    <message id="IDS_LOCAL_PHONEBOOKUI">
        <source>IDS_LOCAL_PHONEBOOKUI</source>
        <translation>دفتر الهاتف المحلي (الكمبيوتر)</translation>
    </message>
    <message id="IDS_SIM">
        <source>IDS_SIM</source>
        <translation>بطاقة %s</translation>
    </message>
    <message id="IDS_NV">
        <source>IDS_NV</source>
        <translation>بطاقة البيانات</translation>
    </message>
    <message id="IDS_Add_GROUP">
        <source>IDS_Add_GROUP</source>
        <translation>مجموعة جديدة</translation>
    </message>
    <message id="IDS_Add_GROUP_KEY">
        <source>IDS_Add_GROUP_KEY</source>
        <translation>Ctrl+G</translation>
    </message>
    <message id="IDS_EDIT_GROUP">
        <source>IDS_EDIT_GROUP</source>
        <translation>إعادة تسمية المجموعة</translation>
    </message>
    <message id="IDS_EDIT_GROUP_KEY">
        <source>IDS_EDIT_GROUP_KEY</source>
        <translation>F2</translation>
    </message>
    <message id="IDS_DELETE_GROUP">
        <source>IDS_DELETE_GROUP</source>
        <translation>هل تريد حذف المجموعة المحددة؟ تبقى جهات الاتصال الخاصة بها في دفتر الهاتف المحلي.</translation>
    </message>
    <message id="IDS_DELETE_GROUP_FAILED">
        <source>IDS_DELETE_GROUP_FAILED</source>
        <translation>تعذر حذف المجموعة.</translation>
    </message>
    <message id="IDS_GROUP_NAME_NULL">
        <source>IDS_GROUP_NAME_NULL</source>
        <translation>الرجاء إدخال اسم المجموعة.</translation>
    </message>
    <message id="IDS_GROUP_NAME_REPEAT">
        <source>IDS_GROUP_NAME_REPEAT</source>
        <translation>توجد مجموعة بهذا الاسم بالفعل.</translation>
    </message>
    <message id="IDS_NORECORDSELECT">
        <source>IDS_NORECORDSELECT</source>
        <translation>لم يتم تحديد أي جهة اتصال.</translation>
    </message>
    <message id="IDS_NAME">
        <source>IDS_NAME</source>
        <translation>الاسم</translation>
    </message>
    <message id="IDS_ZOL_MOBILE">
        <source>IDS_ZOL_MOBILE</source>
        <translation>الجوال</translation>
    </message>
    <message id="IDS_ZOL_HOME">
        <source>IDS_ZOL_HOME</source>
        <translation>المنزل</translation>
    </message>
    <message id="IDS_PMMENU_ADD">
        <source>IDS_PMMENU_ADD</source>
        <translation>جهة اتصال جديدة</translation>
    </message>
    <message id="IDS_PMMENU_ADD_KEY">
        <source>IDS_PMMENU_ADD_KEY</source>
        <translation>Ctrl+N</translation>
    </message>
    <message id="IDS_PMMENU_DETAIL">
        <source>IDS_PMMENU_DETAIL</source>
        <translation>تحرير جهة الاتصال</translation>
    </message>
    <message id="IDS_PMMENU_DETAIL_KEY">
        <source>IDS_PMMENU_DETAIL_KEY</source>
        <translation>Ctrl+E</translation>
    </message>
    <message id="IDS_PMMENU_DELETE">
        <source>IDS_PMMENU_DELETE</source>
        <translation>حذف</translation>
    </message>
    <message id="IDS_PMMENU_DELETE_KEY">
        <source>IDS_PMMENU_DELETE_KEY</source>
        <translation>Del</translation>
    </message>
    <message id="IDS_PMMENU_DELETE_ALL">
        <source>IDS_PMMENU_DELETE_ALL</source>
        <translation>حذف الكل</translation>
    </message>
    <message id="IDS_PMMENU_FIND">
        <source>IDS_PMMENU_FIND</source>
        <translation>بحث...</translation>
    </message>
    <message id="IDS_PMMENU_REMFRGRP">
        <source>IDS_PMMENU_REMFRGRP</source>
        <translation>إزالة من المجموعة</translation>
    </message>
    <message id="IDS_PMMENU_SEND">
        <source>IDS_PMMENU_SEND</source>
        <translation>إرسال</translation>
    </message>
    <message id="IDS_PMMENU_SEND_KEY">
        <source>IDS_PMMENU_SEND_KEY</source>
        <translation>Ctrl+M</translation>
    </message>
    <message id="IDS_PMMENU_SEND_MSG">
        <source>IDS_PMMENU_SEND_MSG</source>
        <translation>إرسال رسالة نصية</translation>
    </message>
    <message id="IDS_PMMENU_SEND_MSG_KEY">
        <source>IDS_PMMENU_SEND_MSG_KEY</source>
        <translation>Ctrl+M</translation>
    </message>
    <message id="IDS_PMMENU_SEND_MMS">
        <source>IDS_PMMENU_SEND_MMS</source>
        <translation>إرسال رسالة وسائط متعددة</translation>
    </message>
    <message id="IDS_PMMENU_SEND_MMS_KEY">
        <source>IDS_PMMENU_SEND_MMS_KEY</source>
        <translation>Ctrl+Shift+M</translation>
    </message>
    <message id="IDS_PMMENU_SEND_CARD">
        <source>IDS_PMMENU_SEND_CARD</source>
        <translation>إرسال بطاقة عمل</translation>
    </message>
    <message id="IDS_PMMENU_SEND_CARD_KEY">
        <source>IDS_PMMENU_SEND_CARD_KEY</source>
        <translation>Ctrl+R</translation>
    </message>
    <message id="IDS_PMMENU_CALL">
        <source>IDS_PMMENU_CALL</source>
        <translation>اتصال</translation>
    </message>
    <message id="IDS_PMMENU_CALL_KEY">
        <source>IDS_PMMENU_CALL_KEY</source>
        <translation>Ctrl+D</translation>
    </message>
    <message id="IDS_PMMENU_VIDEO_CALL">
        <source>IDS_PMMENU_VIDEO_CALL</source>
        <translation>مكالمة فيديو</translation>
    </message>
    <message id="IDS_PMMENU_CALL_MOBILE">
        <source>IDS_PMMENU_CALL_MOBILE</source>
        <translation>الاتصال برقم الجوال</translation>
    </message>
    <message id="IDS_PMMENU_CALL_WORK">
        <source>IDS_PMMENU_CALL_WORK</source>
        <translation>الاتصال برقم العمل</translation>
    </message>
    <message id="IDS_PMMENU_COPY_TO">
        <source>IDS_PMMENU_COPY_TO</source>
        <translation>نسخ إلى</translation>
    </message>
    <message id="IDS_PMMENU_MOVE_TO">
        <source>IDS_PMMENU_MOVE_TO</source>
        <translation>نقل إلى</translation>
    </message>
    <message id="IDS_PMMENU_COPYALL_TO">
        <source>IDS_PMMENU_COPYALL_TO</source>
        <translation>نسخ الكل إلى</translation>
    </message>
    <message id="IDS_PMMENU_MOVEALL_TO">
        <source>IDS_PMMENU_MOVEALL_TO</source>
        <translation>نقل الكل إلى</translation>
    </message>
    <message id="IDS_PMMENU_COPYTO_SIM">
        <source>IDS_PMMENU_COPYTO_SIM</source>
        <translation>بطاقة SIM</translation>
    </message>
    <message id="IDS_PMMENU_COPYALLTO_SIM">
        <source>IDS_PMMENU_COPYALLTO_SIM</source>
        <translation>بطاقة SIM</translation>
    </message>
    <message id="IDS_PMMENU_MOVETO_SIM">
        <source>IDS_PMMENU_MOVETO_SIM</source>
        <translation>بطاقة SIM</translation>
    </message>
    <message id="IDS_PMMENU_MOVEALLTO_SIM">
        <source>IDS_PMMENU_MOVEALLTO_SIM</source>
        <translation>بطاقة SIM</translation>
    </message>
    <message id="IDS_PMMENU_COPYTO_LOCAL">
        <source>IDS_PMMENU_COPYTO_LOCAL</source>
        <translation>دفتر الهاتف المحلي</translation>
    </message>
    <message id="IDS_PMMENU_COPYALLTO_LOCAL">
        <source>IDS_PMMENU_COPYALLTO_LOCAL</source>
        <translation>دفتر الهاتف المحلي</translation>
    </message>
    <message id="IDS_PMMENU_MOVETO_LOCAL">
        <source>IDS_PMMENU_MOVETO_LOCAL</source>
        <translation>دفتر الهاتف المحلي</translation>
    </message>
    <message id="IDS_PMMENU_MOVEALLTO_LOCAL">
        <source>IDS_PMMENU_MOVEALLTO_LOCAL</source>
        <translation>دفتر الهاتف المحلي</translation>
    </message>
    <message id="IDS_PMMENU_IMPORT_FROM_MOO">
        <source>IDS_PMMENU_IMPORT_FROM_MOO</source>
        <translation>استيراد من Outlook</translation>
    </message>
    <message id="IDS_PMMENU_IMPORT_FROM_MOE">
        <source>IDS_PMMENU_IMPORT_FROM_MOE</source>
        <translation>استيراد من Outlook Express</translation>
    </message>
    <message id="IDS_IMPORT_PHONEBOOK">
        <source>IDS_IMPORT_PHONEBOOK</source>
        <translation>استيراد من ملف CSV...</translation>
    </message>
    <message id="IDS_EXPORT_PHONEBOOKSEL">
        <source>IDS_EXPORT_PHONEBOOKSEL</source>
        <translation>تصدير جهات الاتصال المحددة...</translation>
    </message>
    <message id="IDS_EXPORT_PHONEBOOK">
        <source>IDS_EXPORT_PHONEBOOK</source>
        <translation>تصدير كل جهات الاتصال...</translation>
    </message>
    <message id="IDS_TB_NEW">
        <source>IDS_TB_NEW</source>
        <translation>جديد</translation>
    </message>
    <message id="IDS_TB_EDIT">
        <source>IDS_TB_EDIT</source>
        <translation>تحرير</translation>
    </message>
    <message id="IDS_TB_DELETE">
        <source>IDS_TB_DELETE</source>
        <translation>حذف</translation>
    </message>
    <message id="IDS_TB_CALL">
        <source>IDS_TB_CALL</source>
        <translation>اتصال</translation>
    </message>
    <message id="IDS_TB_SMS">
        <source>IDS_TB_SMS</source>
        <translation>رسالة</translation>
    </message>
    <message id="IDS_TB_SEARCH">
        <source>IDS_TB_SEARCH</source>
        <translation>بحث</translation>
    </message>
    <message id="IDS_TB_OUTLOOK_EXPRESS">
        <source>IDS_TB_OUTLOOK_EXPRESS</source>
        <translation>Outlook Express</translation>
    </message>
    <message id="IDS_TB_OUTLOOK">
        <source>IDS_TB_OUTLOOK</source>
        <translation>Outlook</translation>
    </message>
    <message id="IDS_PMBTN_ADD">
        <source>IDS_PMBTN_ADD</source>
        <translation>جهة اتصال جديدة</translation>
    </message>
    <message id="IDS_PMBTN_ADD_KEY">
        <source>IDS_PMBTN_ADD_KEY</source>
        <translation>Ctrl+N</translation>
    </message>
    <message id="IDS_EDIT_LINKMAN">
        <source>IDS_EDIT_LINKMAN</source>
        <translation>تحرير جهة الاتصال</translation>
    </message>
    <message id="IDS_EDIT_LINKMAN_KEY">
        <source>IDS_EDIT_LINKMAN_KEY</source>
        <translation>Ctrl+E</translation>
    </message>
    <message id="IDS_PMBTN_DELETE">
        <source>IDS_PMBTN_DELETE</source>
        <translation>حذف جهة الاتصال</translation>
    </message>
    <message id="IDS_PMBTN_DELETE_KEY">
        <source>IDS_PMBTN_DELETE_KEY</source>
        <translation>Del</translation>
    </message>
    <message id="IDS_PMBTN_CALL">
        <source>IDS_PMBTN_CALL</source>
        <translation>اتصال</translation>
    </message>
    <message id="IDS_PMBTN_CALL_KEY">
        <source>IDS_PMBTN_CALL_KEY</source>
        <translation>Ctrl+D</translation>
    </message>
    <message id="IDS_PMBTN_IMPORT_FROM_MOE">
        <source>IDS_PMBTN_IMPORT_FROM_MOE</source>
        <translation>استيراد من Outlook Express</translation>
    </message>
    <message id="IDS_PMBTN_IMPORT_FROM_MOO">
        <source>IDS_PMBTN_IMPORT_FROM_MOO</source>
        <translation>استيراد من Outlook</translation>
    </message>
    <message id="IDS_PMTOOLBAR_SEARCH">
        <source>IDS_PMTOOLBAR_SEARCH</source>
        <translation>بحث</translation>
    </message>
    <message id="IDS_PMTOOLBAR_SEARCH_KEY">
        <source>IDS_PMTOOLBAR_SEARCH_KEY</source>
        <translation>Ctrl+F</translation>
    </message>
    <message id="IDS_DIALOG_SEARCH">
        <source>IDS_DIALOG_SEARCH</source>
        <translation>البحث في جهات الاتصال</translation>
    </message>
    <message id="IDS_DELETE_STATUS">
        <source>IDS_DELETE_STATUS</source>
        <translation>جارٍ حذف جهات الاتصال...</translation>
    </message>
    <message id="IDS_COPY_STATUS">
        <source>IDS_COPY_STATUS</source>
        <translation>جارٍ نسخ جهات الاتصال...</translation>
    </message>
    <message id="IDS_MOVE_STATUS">
        <source>IDS_MOVE_STATUS</source>
        <translation>جارٍ نقل جهات الاتصال...</translation>
    </message>
    <message id="IDS_IMPORT_STATUS">
        <source>IDS_IMPORT_STATUS</source>
        <translation>جارٍ استيراد جهات الاتصال...</translation>
    </message>
    <message id="IDS_FLEXIT_UI_DELETE_ITEM">
        <source>IDS_FLEXIT_UI_DELETE_ITEM</source>
        <translation>هل تريد حذف جهات الاتصال المحددة؟</translation>
    </message>
    <message id="IDS_COPY_COMPLETE">
        <source>IDS_COPY_COMPLETE</source>
        <translation>اكتمل النسخ.</translation>
    </message>
    <message id="IDS_MOVE_COMPLETE">
        <source>IDS_MOVE_COMPLETE</source>
        <translation>اكتمل النقل.</translation>
    </message>
    <message id="IDS_TOTAL_COUNT">
        <source>IDS_TOTAL_COUNT</source>
        <translation>الإجمالي: </translation>
    </message>
    <message id="IDS_SUCCESS_COUNT">
        <source>IDS_SUCCESS_COUNT</source>
        <translation>، الناجحة: </translation>
    </message>
    <message id="IDS_IMPORT_TOTAL_NUMBER">
        <source>IDS_IMPORT_TOTAL_NUMBER</source>
        <translation>جهات الاتصال المطلوب استيرادها: </translation>
    </message>
    <message id="IDS_IMPORT_IMPORTED_NUMBER">
        <source>IDS_IMPORT_IMPORTED_NUMBER</source>
        <translation>، المستوردة: </translation>
    </message>
    <message id="IDS_IMPORT_DEVICEFULL">
        <source>IDS_IMPORT_DEVICEFULL</source>
        <translation>الذاكرة ممتلئة. جهات الاتصال المستوردة: </translation>
    </message>
    <message id="IDS_MOVE_REC_DEV_FULL">
        <source>IDS_MOVE_REC_DEV_FULL</source>
        <translation>الذاكرة الهدف ممتلئة. جهات الاتصال المنجزة: </translation>
    </message>
    <message id="IDS_SMS_IMPORTFAILURE_COUNT">
        <source>IDS_SMS_IMPORTFAILURE_COUNT</source>
        <translation>تعذر استيراد جهات الاتصال.</translation>
    </message>
    <message id="IDS_IMPORT_TOO_MANY_COLUMNS">
        <source>IDS_IMPORT_TOO_MANY_COLUMNS</source>
        <translation>يحتوي الملف على أعمدة أكثر مما يحتويه أي دفتر عناوين، لذا لا يمكن استيراده. اختر ملفًا مُصدَّرًا من دفتر عناوين.</translation>
    </message>
    <message id="IDS_SMS_EXPORTSUCCESS_COUNT">
        <source>IDS_SMS_EXPORTSUCCESS_COUNT</source>
        <translation>تم تصدير جهات الاتصال.</translation>
    </message>
    <message id="IDS_SMS_EXPORTFAILURE_COUNT">
        <source>IDS_SMS_EXPORTFAILURE_COUNT</source>
        <translation>تعذر تصدير جهات الاتصال.</translation>
    </message>
    <message id="IDS_INIT_DEV_UNDERWAY">
        <source>IDS_INIT_DEV_UNDERWAY</source>
        <translation>لا يزال الجهاز قيد التشغيل. الرجاء المحاولة مرة أخرى بعد قليل.</translation>
    </message>
    <message id="IDS_STR_MAKECALLFAILED">
        <source>IDS_STR_MAKECALLFAILED</source>
        <translation>تعذر إجراء المكالمة.</translation>
    </message>
    <message id="IDS_CALL_NOT_PERMITTED">
        <source>IDS_CALL_NOT_PERMITTED</source>
        <translation>لا يمكن إجراء المكالمات في الوقت الحالي.</translation>
    </message>
    <message id="IDS_MAP_CAPTION">
        <source>IDS_MAP_CAPTION</source>
        <translation>مطابقة الحقول</translation>
    </message>
    <message id="IDS_MAP_TIPSINFO">
        <source>IDS_MAP_TIPSINFO</source>
        <translation>اسحب اسم حقل من قائمة حقول الملف وأفلته على حقل من حقول جهة الاتصال. اضغط Delete لمسح المطابقة.</translation>
    </message>
    <message id="IDS_ADDR_FROM_VALUE">
        <source>IDS_ADDR_FROM_VALUE</source>
        <translation>حقول الملف</translation>
    </message>
    <message id="IDS_ADDR_TO_FIELD">
        <source>IDS_ADDR_TO_FIELD</source>
        <translation>حقل جهة الاتصال</translation>
    </message>
    <message id="IDS_ADDR_TO_FROM">
        <source>IDS_ADDR_TO_FROM</source>
        <translation>من الملف</translation>
    </message>
    <message id="IDS_ADD_RECORD_INFO">
        <source>IDS_ADD_RECORD_INFO</source>
        <translation>الاسم</translation>
    </message>
    <message id="IDS_ILLEGAL_EMAIL">
        <source>IDS_ILLEGAL_EMAIL</source>
        <translation>عنوان البريد الإلكتروني غير صالح.</translation>
    </message>
    <message id="IDS_ILLEGAL_CHARACTER_EMAIL">
        <source>IDS_ILLEGAL_CHARACTER_EMAIL</source>
        <translation>يحتوي عنوان البريد الإلكتروني على أحرف غير مسموح بها.</translation>
    </message>
    <message id="IDS_UNSUCCESS">
        <source>IDS_UNSUCCESS</source>
        <translation>تعذر حفظ جهة الاتصال.</translation>
    </message>
    <message id="IDS_EDIT_KEEP_OR_DISCARD">
        <source>IDS_EDIT_KEEP_OR_DISCARD</source>
        <translation>تجاهل تغييراتك على جهة الاتصال هذه والمتابعة، أو اختر إلغاء لمواصلة تحريرها.</translation>
    </message>
    <message id="IDS_EDIT_DISCARD">
        <source>IDS_EDIT_DISCARD</source>
        <translation>تجاهل التغييرات</translation>
    </message>
    <message id="IDS_EDIT_LOST_MEMORY_GONE">
        <source>IDS_EDIT_LOST_MEMORY_GONE</source>
        <translation>لم تعد ذاكرة جهة الاتصال التي كنت تحررها متاحة: تعذر حفظ تغييراتك عليها.</translation>
    </message>
    <message id="ID_STR_NAME">
        <source>ID_STR_NAME</source>
        <translation>الاسم</translation>
    </message>
    <message id="ID_STR_MOBILE_PHONE">
        <source>ID_STR_MOBILE_PHONE</source>
        <translation>الجوال</translation>
    </message>
    <message id="ID_STR_HOME_PHONE">
        <source>ID_STR_HOME_PHONE</source>
        <translation>المنزل</translation>
    </message>
    <message id="ID_STR_BUSINESS_PHONE">
        <source>ID_STR_BUSINESS_PHONE</source>
        <translation>العمل</translation>
    </message>
    <message id="ID_STR_EMAIL">
        <source>ID_STR_EMAIL</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message id="ID_STR_NOTES">
        <source>ID_STR_NOTES</source>
        <translation>ملاحظات</translation>
    </message>
    <message id="ID_STR_IMAGE">
        <source>ID_STR_IMAGE</source>
        <translation>الصورة</translation>
    </message>
    <message id="IDS_GROUP_BOX_ORIGINAL_IMAGE">
        <source>IDS_GROUP_BOX_ORIGINAL_IMAGE</source>
        <translation>الصورة</translation>
    </message>
    <message id="IDS_GROUP_BOX_FUNCTION">
        <source>IDS_GROUP_BOX_FUNCTION</source>
        <translation>شكل القص</translation>
    </message>
    <message id="IDS_GROUP_BOX_INTERCEPT_IMAGE">
        <source>IDS_GROUP_BOX_INTERCEPT_IMAGE</source>
        <translation>معاينة</translation>
    </message>
    <message id="IDS_BTN_FIXED">
        <source>IDS_BTN_FIXED</source>
        <translation>نسبة ثابتة</translation>
    </message>
    <message id="IDS_BTN_FREE">
        <source>IDS_BTN_FREE</source>
        <translation>حر</translation>
    </message>
    <message id="IDS_BTN_IMPORT">
        <source>IDS_BTN_IMPORT</source>
        <translation>استيراد...</translation>
    </message>
    <message id="IDS_BTN_APPLY">
        <source>IDS_BTN_APPLY</source>
        <translation>تطبيق</translation>
    </message>
    <message id="IDS_NO_IMAGE_IMPORT">
        <source>IDS_NO_IMAGE_IMPORT</source>
        <translation>الرجاء استيراد صورة أولاً.</translation>
    </message>
    <message id="IDS_MSG_SUCCESS">
        <source>IDS_MSG_SUCCESS</source>
        <translation>تم حفظ الصورة.</translation>
    </message>
    <message id="IDS_PHOTO_UNREADABLE">
        <source>IDS_PHOTO_UNREADABLE</source>
        <translation>تعذّرت قراءة الملف %s كصورة.</translation>
    </message>
    <message id="IDS_PHOTO_TOO_LARGE">
        <source>IDS_PHOTO_TOO_LARGE</source>
        <translation>الصورة %s أكبر من أن تُقرأ. احفظها بصيغة JPEG أو بحجم أصغر، ثم استوردها مرة أخرى.</translation>
    </message>
    <message id="IDS_PHOTO_SAVE_FAILED">
        <source>IDS_PHOTO_SAVE_FAILED</source>
        <translation>تعذّر حفظ الصورة باسم %s.</translation>
    </message>
    <message id="IDS_PHOTO_NO_FOLDER">
        <source>IDS_PHOTO_NO_FOLDER</source>
        <translation>تعذّر حفظ الصورة: مجلد بيانات جهات الاتصال غير معروف.</translation>
    </message>
    <message id="IDS_ADDR_NUMDLG_TITLE">
        <source>IDS_ADDR_NUMDLG_TITLE</source>
        <translation>تحديد الأرقام</translation>
    </message>
    <message id="IDS_ADDR_NUMDLG_ALL">
        <source>IDS_ADDR_NUMDLG_ALL</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message id="IDS_ADDR_NUMDLG_REVERSE">
        <source>IDS_ADDR_NUMDLG_REVERSE</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message id="IDS_PHONE_TYPE">
        <source>IDS_PHONE_TYPE</source>
        <translation>النوع</translation>
    </message>
    <message id="IDS_PHONE_VALUE">
        <source>IDS_PHONE_VALUE</source>
        <translation>الرقم</translation>
    </message>
    <message id="IDS_STR_STATINFORMATION">
        <source>IDS_STR_STATINFORMATION</source>
        <translation>جهات الاتصال: %d   المحددة: %d</translation>
    </message>
</context>
</TS>
