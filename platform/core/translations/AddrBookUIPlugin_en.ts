<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="IDS_OK">
        <source>IDS_OK</source>
        <translation>OK</translation>
    </message>
    <message id="IDS_CANCEL">
        <source>IDS_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message id="IDS_YES">
        <source>IDS_YES</source>
        <translation>Yes</translation>
    </message>
    <message id="IDS_NO">
        <source>IDS_NO</source>
        <translation>No</translation>
    </message>
    <message id="IDS_CLOSE">
        <source>IDS_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message id="IDS_BUTTON_OK">
        <source>IDS_BUTTON_OK</source>
        <translation>OK</translation>
    </message>
    <message id="IDS_BUTTON_CANCEL">
        <source>IDS_BUTTON_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message id="IDS_PROMPT_CAPTION">
        <source>IDS_PROMPT_CAPTION</source>
        <translation>Information</translation>
    </message>
    <message id="IDS_ERROR_CAPTION">
        <source>IDS_ERROR_CAPTION</source>
        <translation>Error</translation>
    </message>
    <message id="IDS_PLUGIN_NAME">
        <source>IDS_PLUGIN_NAME</source>
        <translation>Contacts</translation>
    </message>
    <message id="IDS_HOST_TITLE">
        <source>IDS_HOST_TITLE</source>
        <translation>Address book host</translation>
    </message>
    <message id="IDS_HOST_TAB_ADDRBOOK">
        <source>IDS_HOST_TAB_ADDRBOOK</source>
        <translation>Address book</translation>
    </message>
    <message id="IDS_HOST_TAB_NOTIFICATIONS">
        <source>IDS_HOST_TAB_NOTIFICATIONS</source>
        <translation>Notifications</translation>
    </message>
    <message id="IDS_HOST_MENU_FILE">
        <source>IDS_HOST_MENU_FILE</source>
        <translation>&amp;File</translation>
    </message>
    <message id="IDS_HOST_MENU_QUIT">
        <source>IDS_HOST_MENU_QUIT</source>
        <translation>&amp;Quit</translation>
    </message>
    <message id="IDS_HOST_MENU_DEVICE">
        <source>IDS_HOST_MENU_DEVICE</source>
        <translation>&amp;Device</translation>
    </message>
    <message id="IDS_HOST_MENU_LANGUAGE">
        <source>IDS_HOST_MENU_LANGUAGE</source>
        <translation>&amp;Language</translation>
    </message>
    <message id="IDS_HOST_MENU_MESSAGES">
        <source>IDS_HOST_MENU_MESSAGES</source>
        <translation>&amp;Messages</translation>
    </message>
    <message id="IDS_HOST_MENU_NEW_SMS">
        <source>IDS_HOST_MENU_NEW_SMS</source>
        <translation>New &amp;SMS...</translation>
    </message>
    <message id="IDS_HOST_MENU_NEW_MMS">
        <source>IDS_HOST_MENU_NEW_MMS</source>
        <translation>New &amp;MMS...</translation>
    </message>
    <message id="IDS_HOST_CLEAR">
        <source>IDS_HOST_CLEAR</source>
        <translation>Clear</translation>
    </message>
    <message id="IDS_HOST_PLUGIN_MISSING">
        <source>IDS_HOST_PLUGIN_MISSING</source>
        <translation>The address book plug-in is not available, so this page is empty.</translation>
    </message>
    <message id="IDS_HOST_STATUS_LOADED">
        <source>IDS_HOST_STATUS_LOADED</source>
        <translation>Address book plug-in loaded</translation>
    </message>
    <message id="IDS_HOST_STATUS_NOT_LOADED">
        <source>IDS_HOST_STATUS_NOT_LOADED</source>
        <translation>Address book plug-in not loaded</translation>
    </message>
    <message id="IDS_HOST_STATUS_SENT">
        <source>IDS_HOST_STATUS_SENT</source>
        <translation>Sent %1 (%2)</translation>
    </message>
    <message id="IDS_HOST_DEVICE_ATTACHED">
        <source>IDS_HOST_DEVICE_ATTACHED</source>
        <translation>Data card attached</translation>
    </message>
    <message id="IDS_HOST_DEVICE_SIM">
        <source>IDS_HOST_DEVICE_SIM</source>
        <translation>SIM card</translation>
    </message>
    <message id="IDS_HOST_SIM_READY">
        <source>IDS_HOST_SIM_READY</source>
        <translation>Ready</translation>
    </message>
    <message id="IDS_HOST_SIM_PIN">
        <source>IDS_HOST_SIM_PIN</source>
        <translation>Disabled: PIN required</translation>
    </message>
    <message id="IDS_HOST_SIM_PUK">
        <source>IDS_HOST_SIM_PUK</source>
        <translation>Disabled: PUK required</translation>
    </message>
    <message id="IDS_HOST_SIM_INVALID">
        <source>IDS_HOST_SIM_INVALID</source>
        <translation>Invalid</translation>
    </message>
    <message id="IDS_HOST_SIM_NONE">
        <source>IDS_HOST_SIM_NONE</source>
        <translation>No SIM card</translation>
    </message>
    <message id="IDS_HOST_DEVICE_SIM_TYPE">
        <source>IDS_HOST_DEVICE_SIM_TYPE</source>
        <translation>SIM type</translation>
    </message>
    <message id="IDS_HOST_DEVICE_NETWORK">
        <source>IDS_HOST_DEVICE_NETWORK</source>
        <translation>Network</translation>
    </message>
    <message id="IDS_HOST_NET_SERVICE">
        <source>IDS_HOST_NET_SERVICE</source>
        <translation>Service</translation>
    </message>
    <message id="IDS_HOST_NET_LIMITED">
        <source>IDS_HOST_NET_LIMITED</source>
        <translation>Limited service</translation>
    </message>
    <message id="IDS_HOST_NET_NONE">
        <source>IDS_HOST_NET_NONE</source>
        <translation>No service</translation>
    </message>
    <message id="IDS_HOST_DEVICE_RADIO">
        <source>IDS_HOST_DEVICE_RADIO</source>
        <translation>Radio on</translation>
    </message>
    <message id="IDS_HOST_DEVICE_CALLS">
        <source>IDS_HOST_DEVICE_CALLS</source>
        <translation>Calls</translation>
    </message>
    <message id="IDS_HOST_CALLS_PERMITTED">
        <source>IDS_HOST_CALLS_PERMITTED</source>
        <translation>Permitted</translation>
    </message>
    <message id="IDS_HOST_CALLS_NO_SERVICE">
        <source>IDS_HOST_CALLS_NO_SERVICE</source>
        <translation>Not permitted: no service</translation>
    </message>
    <message id="IDS_HOST_CALLS_DATA">
        <source>IDS_HOST_CALLS_DATA</source>
        <translation>Not permitted: data connection</translation>
    </message>
    <message id="IDS_HOST_CALLS_EMERGENCY">
        <source>IDS_HOST_CALLS_EMERGENCY</source>
        <translation>Not permitted: emergency only</translation>
    </message>
    <message id="IDS_HOST_DEVICE_MULTIMODE">
        <source>IDS_HOST_DEVICE_MULTIMODE</source>
        <translation>Multi-mode card</translation>
    </message>
    <message id="IDS_HOST_SIM_PHONEBOOK_LOADED">
        <source>IDS_HOST_SIM_PHONEBOOK_LOADED</source>
        <translation>SIM phonebook loaded</translation>
    </message>
    <message id="IDS_HOST_CARD_PHONEBOOK_LOADED">
        <source>IDS_HOST_CARD_PHONEBOOK_LOADED</source>
        <translation>Card phonebook loaded</translation>
    </message>
    <message id="IDS_LOCAL_PHONEBOOKUI">
        <source>IDS_LOCAL_PHONEBOOKUI</source>
        <translation>Local Phonebook</translation>
    </message>
    <message id="IDS_SIM">
        <source>IDS_SIM</source>
        <translation>%s Card</translation>
    </message>
    <message id="IDS_NV">
        <source>IDS_NV</source>
        <translation>Data Card</translation>
    </message>
    <message id="IDS_Add_GROUP">
        <source>IDS_Add_GROUP</source>
        <translation>New Group</translation>
    </message>
    <message id="IDS_Add_GROUP_KEY">
        <source>IDS_Add_GROUP_KEY</source>
        <translation>Ctrl+G</translation>
    </message>
    <message id="IDS_EDIT_GROUP">
        <source>IDS_EDIT_GROUP</source>
        <translation>Rename Group</translation>
    </message>
    <message id="IDS_EDIT_GROUP_KEY">
        <source>IDS_EDIT_GROUP_KEY</source>
        <translation>F2</translation>
    </message>
    <message id="IDS_DELETE_GROUP">
        <source>IDS_DELETE_GROUP</source>
        <translation>Delete the selected group? Its contacts stay in the Local phonebook.</translation>
    </message>
    <message id="IDS_DELETE_GROUP_FAILED">
        <source>IDS_DELETE_GROUP_FAILED</source>
        <translation>The group could not be deleted.</translation>
    </message>
    <message id="IDS_GROUP_NAME_NULL">
        <source>IDS_GROUP_NAME_NULL</source>
        <translation>Please enter a group name.</translation>
    </message>
    <message id="IDS_GROUP_NAME_REPEAT">
        <source>IDS_GROUP_NAME_REPEAT</source>
        <translation>A group with this name already exists.</translation>
    </message>
    <message id="IDS_NORECORDSELECT">
        <source>IDS_NORECORDSELECT</source>
        <translation>No contact selected.</translation>
    </message>
    <message id="IDS_NAME">
        <source>IDS_NAME</source>
        <translation>Name</translation>
    </message>
    <message id="IDS_ZOL_MOBILE">
        <source>IDS_ZOL_MOBILE</source>
        <translation>Mobile</translation>
    </message>
    <message id="IDS_ZOL_HOME">
        <source>IDS_ZOL_HOME</source>
        <translation>Home</translation>
    </message>
    <message id="IDS_PMMENU_ADD">
        <source>IDS_PMMENU_ADD</source>
        <translation>New Contact</translation>
    </message>
    <message id="IDS_PMMENU_ADD_KEY">
        <source>IDS_PMMENU_ADD_KEY</source>
        <translation>Ctrl+N</translation>
    </message>
    <message id="IDS_PMMENU_DETAIL">
        <source>IDS_PMMENU_DETAIL</source>
        <translation>Edit Contact</translation>
    </message>
    <message id="IDS_PMMENU_DETAIL_KEY">
        <source>IDS_PMMENU_DETAIL_KEY</source>
        <translation>Ctrl+E</translation>
    </message>
    <message id="IDS_PMMENU_DELETE">
        <source>IDS_PMMENU_DELETE</source>
        <translation>Delete</translation>
    </message>
    <message id="IDS_PMMENU_DELETE_KEY">
        <source>IDS_PMMENU_DELETE_KEY</source>
        <translation>Del</translation>
    </message>
    <message id="IDS_PMMENU_DELETE_ALL">
        <source>IDS_PMMENU_DELETE_ALL</source>
        <translation>Delete All</translation>
    </message>
    <message id="IDS_PMMENU_FIND">
        <source>IDS_PMMENU_FIND</source>
        <translation>Find...</translation>
    </message>
    <message id="IDS_PMMENU_REMFRGRP">
        <source>IDS_PMMENU_REMFRGRP</source>
        <translation>Remove from Group</translation>
    </message>
    <message id="IDS_PMMENU_SEND">
        <source>IDS_PMMENU_SEND</source>
        <translation>Send</translation>
    </message>
    <message id="IDS_PMMENU_SEND_KEY">
        <source>IDS_PMMENU_SEND_KEY</source>
        <translation>Ctrl+M</translation>
    </message>
    <message id="IDS_PMMENU_SEND_MSG">
        <source>IDS_PMMENU_SEND_MSG</source>
        <translation>Send SMS</translation>
    </message>
    <message id="IDS_PMMENU_SEND_MSG_KEY">
        <source>IDS_PMMENU_SEND_MSG_KEY</source>
        <translation>Ctrl+M</translation>
    </message>
    <message id="IDS_PMMENU_SEND_MMS">
        <source>IDS_PMMENU_SEND_MMS</source>
        <translation>Send MMS</translation>
    </message>
    <message id="IDS_PMMENU_SEND_MMS_KEY">
        <source>IDS_PMMENU_SEND_MMS_KEY</source>
        <translation>Ctrl+Shift+M</translation>
    </message>
    <message id="IDS_PMMENU_SEND_CARD">
        <source>IDS_PMMENU_SEND_CARD</source>
        <translation>Send Business Card</translation>
    </message>
    <message id="IDS_PMMENU_SEND_CARD_KEY">
        <source>IDS_PMMENU_SEND_CARD_KEY</source>
        <translation>Ctrl+R</translation>
    </message>
    <message id="IDS_PMMENU_CALL">
        <source>IDS_PMMENU_CALL</source>
        <translation>Call</translation>
    </message>
    <message id="IDS_PMMENU_CALL_KEY">
        <source>IDS_PMMENU_CALL_KEY</source>
        <translation>Ctrl+D</translation>
    </message>
    <message id="IDS_PMMENU_VIDEO_CALL">
        <source>IDS_PMMENU_VIDEO_CALL</source>
        <translation>Video Call</translation>
    </message>
    <message id="IDS_PMMENU_CALL_MOBILE">
        <source>IDS_PMMENU_CALL_MOBILE</source>
        <translation>Call Mobile Number</translation>
    </message>
    <message id="IDS_PMMENU_CALL_WORK">
        <source>IDS_PMMENU_CALL_WORK</source>
        <translation>Call Work Number</translation>
    </message>
    <message id="IDS_PMMENU_COPY_TO">
        <source>IDS_PMMENU_COPY_TO</source>
        <translation>Copy to</translation>
    </message>
    <message id="IDS_PMMENU_MOVE_TO">
        <source>IDS_PMMENU_MOVE_TO</source>
        <translation>Move to</translation>
    </message>
    <message id="IDS_PMMENU_COPYALL_TO">
        <source>IDS_PMMENU_COPYALL_TO</source>
        <translation>Copy All to</translation>
    </message>
    <message id="IDS_PMMENU_MOVEALL_TO">
        <source>IDS_PMMENU_MOVEALL_TO</source>
        <translation>Move All to</translation>
    </message>
    <message id="IDS_PMMENU_COPYTO_SIM">
        <source>IDS_PMMENU_COPYTO_SIM</source>
        <translation>SIM Card</translation>
    </message>
    <message id="IDS_PMMENU_COPYALLTO_SIM">
        <source>IDS_PMMENU_COPYALLTO_SIM</source>
        <translation>SIM Card</translation>
    </message>
    <message id="IDS_PMMENU_MOVETO_SIM">
        <source>IDS_PMMENU_MOVETO_SIM</source>
        <translation>SIM Card</translation>
    </message>
    <message id="IDS_PMMENU_MOVEALLTO_SIM">
        <source>IDS_PMMENU_MOVEALLTO_SIM</source>
        <translation>SIM Card</translation>
    </message>
    <message id="IDS_PMMENU_COPYTO_LOCAL">
        <source>IDS_PMMENU_COPYTO_LOCAL</source>
        <translation>Local Phonebook</translation>
    </message>
    <message id="IDS_PMMENU_COPYALLTO_LOCAL">
        <source>IDS_PMMENU_COPYALLTO_LOCAL</source>
        <translation>Local Phonebook</translation>
    </message>
    <message id="IDS_PMMENU_MOVETO_LOCAL">
        <source>IDS_PMMENU_MOVETO_LOCAL</source>
        <translation>Local Phonebook</translation>
    </message>
    <message id="IDS_PMMENU_MOVEALLTO_LOCAL">
        <source>IDS_PMMENU_MOVEALLTO_LOCAL</source>
        <translation>Local Phonebook</translation>
    </message>
    <message id="IDS_PMMENU_IMPORT_FROM_MOO">
        <source>IDS_PMMENU_IMPORT_FROM_MOO</source>
        <translation>Import from Outlook</translation>
    </message>
    <message id="IDS_PMMENU_IMPORT_FROM_MOE">
        <source>IDS_PMMENU_IMPORT_FROM_MOE</source>
        <translation>Import from Outlook Express</translation>
    </message>
    <message id="IDS_IMPORT_PHONEBOOK">
        <source>IDS_IMPORT_PHONEBOOK</source>
        <translation>Import from CSV File...</translation>
    </message>
    <message id="IDS_EXPORT_PHONEBOOKSEL">
        <source>IDS_EXPORT_PHONEBOOKSEL</source>
        <translation>Export Selected Contacts...</translation>
    </message>
    <message id="IDS_EXPORT_PHONEBOOK">
        <source>IDS_EXPORT_PHONEBOOK</source>
        <translation>Export All Contacts...</translation>
    </message>
    <message id="IDS_TB_NEW">
        <source>IDS_TB_NEW</source>
        <translation>New</translation>
    </message>
    <message id="IDS_TB_EDIT">
        <source>IDS_TB_EDIT</source>
        <translation>Edit</translation>
    </message>
    <message id="IDS_TB_DELETE">
        <source>IDS_TB_DELETE</source>
        <translation>Delete</translation>
    </message>
    <message id="IDS_TB_CALL">
        <source>IDS_TB_CALL</source>
        <translation>Call</translation>
    </message>
    <message id="IDS_TB_SMS">
        <source>IDS_TB_SMS</source>
        <translation>SMS</translation>
    </message>
    <message id="IDS_TB_SEARCH">
        <source>IDS_TB_SEARCH</source>
        <translation>Search</translation>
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
        <translation>New Contact</translation>
    </message>
    <message id="IDS_PMBTN_ADD_KEY">
        <source>IDS_PMBTN_ADD_KEY</source>
        <translation>Ctrl+N</translation>
    </message>
    <message id="IDS_EDIT_LINKMAN">
        <source>IDS_EDIT_LINKMAN</source>
        <translation>Edit Contact</translation>
    </message>
    <message id="IDS_EDIT_LINKMAN_KEY">
        <source>IDS_EDIT_LINKMAN_KEY</source>
        <translation>Ctrl+E</translation>
    </message>
    <message id="IDS_PMBTN_DELETE">
        <source>IDS_PMBTN_DELETE</source>
        <translation>Delete Contact</translation>
    </message>
    <message id="IDS_PMBTN_DELETE_KEY">
        <source>IDS_PMBTN_DELETE_KEY</source>
        <translation>Del</translation>
    </message>
    <message id="IDS_PMBTN_CALL">
        <source>IDS_PMBTN_CALL</source>
        <translation>Call</translation>
    </message>
    <message id="IDS_PMBTN_CALL_KEY">
        <source>IDS_PMBTN_CALL_KEY</source>
        <translation>Ctrl+D</translation>
    </message>
    <message id="IDS_PMBTN_IMPORT_FROM_MOE">
        <source>IDS_PMBTN_IMPORT_FROM_MOE</source>
        <translation>Import from Outlook Express</translation>
    </message>
    <message id="IDS_PMBTN_IMPORT_FROM_MOO">
        <source>IDS_PMBTN_IMPORT_FROM_MOO</source>
        <translation>Import from Outlook</translation>
    </message>
    <message id="IDS_PMTOOLBAR_SEARCH">
        <source>IDS_PMTOOLBAR_SEARCH</source>
        <translation>Search</translation>
    </message>
    <message id="IDS_PMTOOLBAR_SEARCH_KEY">
        <source>IDS_PMTOOLBAR_SEARCH_KEY</source>
        <translation>Ctrl+F</translation>
    </message>
    <message id="IDS_DIALOG_SEARCH">
        <source>IDS_DIALOG_SEARCH</source>
        <translation>Search Contacts</translation>
    </message>
    <message id="IDS_DELETE_STATUS">
        <source>IDS_DELETE_STATUS</source>
        <translation>Deleting contacts...</translation>
    </message>
    <message id="IDS_COPY_STATUS">
        <source>IDS_COPY_STATUS</source>
        <translation>Copying contacts...</translation>
    </message>
    <message id="IDS_MOVE_STATUS">
        <source>IDS_MOVE_STATUS</source>
        <translation>Moving contacts...</translation>
    </message>
    <message id="IDS_IMPORT_STATUS">
        <source>IDS_IMPORT_STATUS</source>
        <translation>Importing contacts...</translation>
    </message>
    <message id="IDS_FLEXIT_UI_DELETE_ITEM">
        <source>IDS_FLEXIT_UI_DELETE_ITEM</source>
        <translation>Delete the selected contacts?</translation>
    </message>
    <message id="IDS_COPY_COMPLETE">
        <source>IDS_COPY_COMPLETE</source>
        <translation>Copying finished.</translation>
    </message>
    <message id="IDS_MOVE_COMPLETE">
        <source>IDS_MOVE_COMPLETE</source>
        <translation>Moving finished.</translation>
    </message>
    <message id="IDS_TOTAL_COUNT">
        <source>IDS_TOTAL_COUNT</source>
        <translation>Total: </translation>
    </message>
    <message id="IDS_SUCCESS_COUNT">
        <source>IDS_SUCCESS_COUNT</source>
        <translation>, succeeded: </translation>
    </message>
    <message id="IDS_IMPORT_TOTAL_NUMBER">
        <source>IDS_IMPORT_TOTAL_NUMBER</source>
        <translation>Contacts to import: </translation>
    </message>
    <message id="IDS_IMPORT_IMPORTED_NUMBER">
        <source>IDS_IMPORT_IMPORTED_NUMBER</source>
        <translation>, imported: </translation>
    </message>
    <message id="IDS_IMPORT_DEVICEFULL">
        <source>IDS_IMPORT_DEVICEFULL</source>
        <translation>The memory is full. Contacts imported: </translation>
    </message>
    <message id="IDS_MOVE_REC_DEV_FULL">
        <source>IDS_MOVE_REC_DEV_FULL</source>
        <translation>The destination memory is full. Contacts done: </translation>
    </message>
    <message id="IDS_SMS_IMPORTFAILURE_COUNT">
        <source>IDS_SMS_IMPORTFAILURE_COUNT</source>
        <translation>The contacts could not be imported.</translation>
    </message>
    <message id="IDS_IMPORT_TOO_MANY_COLUMNS">
        <source>IDS_IMPORT_TOO_MANY_COLUMNS</source>
        <translation>The file has more columns than any address book has, so it cannot be imported. Choose a file exported from an address book.</translation>
    </message>
    <message id="IDS_SMS_EXPORTSUCCESS_COUNT">
        <source>IDS_SMS_EXPORTSUCCESS_COUNT</source>
        <translation>The contacts were exported.</translation>
    </message>
    <message id="IDS_SMS_EXPORTFAILURE_COUNT">
        <source>IDS_SMS_EXPORTFAILURE_COUNT</source>
        <translation>The contacts could not be exported.</translation>
    </message>
    <message id="IDS_INIT_DEV_UNDERWAY">
        <source>IDS_INIT_DEV_UNDERWAY</source>
        <translation>The device is still starting up. Please try again in a moment.</translation>
    </message>
    <message id="IDS_STR_MAKECALLFAILED">
        <source>IDS_STR_MAKECALLFAILED</source>
        <translation>The call could not be placed.</translation>
    </message>
    <message id="IDS_CALL_NOT_PERMITTED">
        <source>IDS_CALL_NOT_PERMITTED</source>
        <translation>Calls are not possible at the moment.</translation>
    </message>
    <message id="IDS_MAP_CAPTION">
        <source>IDS_MAP_CAPTION</source>
        <translation>Match Fields</translation>
    </message>
    <message id="IDS_MAP_TIPSINFO">
        <source>IDS_MAP_TIPSINFO</source>
        <translation>Drag a field name from the left list onto a field of the right list. Press Delete to clear a match.</translation>
    </message>
    <message id="IDS_ADDR_FROM_VALUE">
        <source>IDS_ADDR_FROM_VALUE</source>
        <translation>File Fields</translation>
    </message>
    <message id="IDS_ADDR_TO_FIELD">
        <source>IDS_ADDR_TO_FIELD</source>
        <translation>Contact Field</translation>
    </message>
    <message id="IDS_ADDR_TO_FROM">
        <source>IDS_ADDR_TO_FROM</source>
        <translation>From File</translation>
    </message>
    <message id="IDS_ADD_RECORD_INFO">
        <source>IDS_ADD_RECORD_INFO</source>
        <translation>Name</translation>
    </message>
    <message id="IDS_ILLEGAL_EMAIL">
        <source>IDS_ILLEGAL_EMAIL</source>
        <translation>The e-mail address is not valid.</translation>
    </message>
    <message id="IDS_ILLEGAL_CHARACTER_EMAIL">
        <source>IDS_ILLEGAL_CHARACTER_EMAIL</source>
        <translation>The e-mail address contains characters that are not allowed.</translation>
    </message>
    <message id="IDS_UNSUCCESS">
        <source>IDS_UNSUCCESS</source>
        <translation>The contact could not be saved.</translation>
    </message>
    <message id="IDS_EDIT_KEEP_OR_DISCARD">
        <source>IDS_EDIT_KEEP_OR_DISCARD</source>
        <translation>Discard your changes to this contact and go on, or cancel to keep editing it.</translation>
    </message>
    <message id="IDS_EDIT_DISCARD">
        <source>IDS_EDIT_DISCARD</source>
        <translation>Discard changes</translation>
    </message>
    <message id="IDS_EDIT_LOST_MEMORY_GONE">
        <source>IDS_EDIT_LOST_MEMORY_GONE</source>
        <translation>The memory of the contact you were editing is no longer available: your changes to it could not be saved.</translation>
    </message>
    <message id="ID_STR_NAME">
        <source>ID_STR_NAME</source>
        <translation>Name</translation>
    </message>
    <message id="ID_STR_MOBILE_PHONE">
        <source>ID_STR_MOBILE_PHONE</source>
        <translation>Mobile</translation>
    </message>
    <message id="ID_STR_HOME_PHONE">
        <source>ID_STR_HOME_PHONE</source>
        <translation>Home</translation>
    </message>
    <message id="ID_STR_BUSINESS_PHONE">
        <source>ID_STR_BUSINESS_PHONE</source>
        <translation>Work</translation>
    </message>
    <message id="ID_STR_EMAIL">
        <source>ID_STR_EMAIL</source>
        <translation>E-mail</translation>
    </message>
    <message id="ID_STR_NOTES">
        <source>ID_STR_NOTES</source>
        <translation>Notes</translation>
    </message>
    <message id="ID_STR_IMAGE">
        <source>ID_STR_IMAGE</source>
        <translation>Picture</translation>
    </message>
    <message id="IDS_GROUP_BOX_ORIGINAL_IMAGE">
        <source>IDS_GROUP_BOX_ORIGINAL_IMAGE</source>
        <translation>Picture</translation>
    </message>
    <message id="IDS_GROUP_BOX_FUNCTION">
        <source>IDS_GROUP_BOX_FUNCTION</source>
        <translation>Crop Shape</translation>
    </message>
    <message id="IDS_GROUP_BOX_INTERCEPT_IMAGE">
        <source>IDS_GROUP_BOX_INTERCEPT_IMAGE</source>
        <translation>Preview</translation>
    </message>
    <message id="IDS_BTN_FIXED">
        <source>IDS_BTN_FIXED</source>
        <translation>Fixed ratio</translation>
    </message>
    <message id="IDS_BTN_FREE">
        <source>IDS_BTN_FREE</source>
        <translation>Free</translation>
    </message>
    <message id="IDS_BTN_IMPORT">
        <source>IDS_BTN_IMPORT</source>
        <translation>Import...</translation>
    </message>
    <message id="IDS_BTN_APPLY">
        <source>IDS_BTN_APPLY</source>
        <translation>Apply</translation>
    </message>
    <message id="IDS_NO_IMAGE_IMPORT">
        <source>IDS_NO_IMAGE_IMPORT</source>
        <translation>Please import a picture first.</translation>
    </message>
    <message id="IDS_MSG_SUCCESS">
        <source>IDS_MSG_SUCCESS</source>
        <translation>The picture was saved.</translation>
    </message>
    <message id="IDS_PHOTO_UNREADABLE">
        <source>IDS_PHOTO_UNREADABLE</source>
        <translation>The file %s is not a picture that can be read.</translation>
    </message>
    <message id="IDS_PHOTO_TOO_LARGE">
        <source>IDS_PHOTO_TOO_LARGE</source>
        <translation>The picture %s is too large to be read. Save it in JPEG format or at a smaller size, and import it again.</translation>
    </message>
    <message id="IDS_PHOTO_SAVE_FAILED">
        <source>IDS_PHOTO_SAVE_FAILED</source>
        <translation>The picture could not be saved as %s.</translation>
    </message>
    <message id="IDS_PHOTO_NO_FOLDER">
        <source>IDS_PHOTO_NO_FOLDER</source>
        <translation>The picture could not be saved: the folder for contact data is unknown.</translation>
    </message>
    <message id="IDS_ADDR_NUMDLG_TITLE">
        <source>IDS_ADDR_NUMDLG_TITLE</source>
        <translation>Select Numbers</translation>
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
        <translation>Type</translation>
    </message>
    <message id="IDS_PHONE_VALUE">
        <source>IDS_PHONE_VALUE</source>
        <translation>Number</translation>
    </message>
    <message id="IDS_STR_STATINFORMATION">
        <source>IDS_STR_STATINFORMATION</source>
        <translation>Contacts: %d   Selected: %d</translation>
    </message>
</context>
</TS>
