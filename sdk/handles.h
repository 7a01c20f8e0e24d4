#pragma once

/// \file
/// The host's objects. The plug-in only ever holds pointers to them; what they are is for the host to define.

// General purpose
struct _t_ZT_Base64Encoder;
struct _t_ZT_Bitmap;
struct _t_ZT_ByteString;
struct _t_ZT_DIBSource;
struct _t_ZT_ExtensionTable;
struct _t_ZT_FileRead;
struct _t_ZT_FileStream;
struct _t_ZT_FloatRectArray;
struct _t_ZT_LumenDateTime;
struct _t_ZT_Map;
struct _t_ZT_PauseHandler;
struct _t_ZT_PtrArray;
struct _t_ZT_WideString;
struct _t_ZT_WideStringArray;
struct _t_ZT_WordArray;

// The editor: open documents, their views and the user interface
struct _t_ZK_Annot;
struct _t_ZK_AnnotMgr;
struct _t_ZK_Attachment;
struct _t_ZK_Document;
struct _t_ZK_DocView;
struct _t_ZK_FloatToolbar;
struct _t_ZK_FloatToolbarHandler;
struct _t_ZK_FloatToolbarMgr;
struct _t_ZK_NavPanelMgr;
struct _t_ZK_Page;
struct _t_ZK_PageView;
struct _t_ZK_PopupAnnot;
struct _t_ZK_RibbonBar;
struct _t_ZK_RibbonGroup;
struct _t_ZK_RibbonPage;
struct _t_ZK_TextSelection;

// The PDF engine
struct _t_ZPD_Annot;
struct _t_ZPD_AnnotList;
struct _t_ZPD_ContentGenerator;
struct _t_ZPD_Document;
struct _t_ZPD_EnhancerDocContext;
struct _t_ZPD_Font;
struct _t_ZPD_Form;
struct _t_ZPD_Image;
struct _t_ZPD_ITextEnhancer;
struct _t_ZPD_Object;
struct _t_ZPD_Page;
struct _t_ZPD_PageObject;
struct _t_ZPD_ParseOptions;
struct _t_ZPD_Parser;
struct _t_ZPD_Saver;
struct _t_ZPD_TextEnhancerOptions;
struct _t_ZPD_TextPage;

// Layout recognition
struct _t_ZPD_LR_ContentElementRef;
struct _t_ZPD_LR_Context;
struct _t_ZPD_LR_ElementArray;
struct _t_ZPD_LR_ElementRef;
struct _t_ZPD_LR_Options;
struct _t_ZPD_LR_PageObjectElementRef;
struct _t_ZPD_LR_StructureElementRef;
