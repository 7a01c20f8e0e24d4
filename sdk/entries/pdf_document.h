#pragma once

/// \file
/// PDF files: opening, saving and their lists of pages. Workers call these too, on documents of their own.

#include "sdk/entry.h"
#include "sdk/handles.h"
#include "sdk/owned.h"

namespace sdk {

/// The flags with which the plug-in saves its working copies.
inline constexpr quint32 kSaveCopy = 10;

} // namespace sdk

inline constexpr Entry<Category::PdfDocument, 0, _t_ZPD_Document*(const wchar_t* path, const char* password)>
    HostPdfDocumentOpen;
inline constexpr Entry<Category::PdfDocument, 1, void(_t_ZPD_Document*)> HostPdfDocumentClose;
inline constexpr Entry<Category::PdfDocument, 2, bool(_t_ZPD_Document*, const wchar_t* path, int, int)>
    HostPdfDocumentSaveAs;
inline constexpr Entry<Category::PdfDocument, 3, _t_ZPD_Parser*(_t_ZPD_Document*)> HostPdfDocumentGetParser;
/// The catalog.
inline constexpr Entry<Category::PdfDocument, 4, _t_ZPD_Object*(_t_ZPD_Document*)> HostPdfDocumentGetRoot;
inline constexpr Entry<Category::PdfDocument, 5, _t_ZPD_Object*(_t_ZPD_Document*, quint32 objectNumber)>
    HostPdfDocumentGetIndirectObject;
inline constexpr Entry<Category::PdfDocument, 10, int(_t_ZPD_Document*)> HostPdfDocumentGetPageCount;
/// The page's dictionary; null outside the document.
inline constexpr Entry<Category::PdfDocument, 11, _t_ZPD_Object*(_t_ZPD_Document*, int index)> HostPdfDocumentGetPage;
inline constexpr Entry<Category::PdfDocument, 12, void(_t_ZPD_Document*, int index)> HostPdfDocumentDeletePage;
/// Inserts every page of \p source at the index.
inline constexpr Entry<Category::PdfDocument, 13, bool(_t_ZPD_Document*, int index, _t_ZPD_Document* source, int)>
    HostPdfDocumentImportPages;
/// Called after the page tree was rewritten by hand.
inline constexpr Entry<Category::PdfDocument, 38, void(_t_ZPD_Document*)> HostPdfDocumentEntry38;

inline constexpr Entry<Category::PdfParser, 0, _t_ZPD_Parser*()> HostPdfParserNew;
inline constexpr Entry<Category::PdfParser, 1, void(_t_ZPD_Parser*)> HostPdfParserDestroy;
/// Zero on success.
inline constexpr Entry<Category::PdfParser, 2, int(_t_ZPD_Parser*, const wchar_t* path, int)> HostPdfParserOpen;
inline constexpr Entry<Category::PdfParser, 3, void(_t_ZPD_Parser*, int)> HostPdfParserCloseFile;
/// The parser owns the document.
inline constexpr Entry<Category::PdfParser, 4, _t_ZPD_Document*(_t_ZPD_Parser*)> HostPdfParserGetDocument;
inline constexpr Entry<Category::PdfParser, 5, _t_ZT_FileRead*(_t_ZPD_Parser*)> HostPdfParserGetFileStream;

inline constexpr Entry<Category::PdfSaver, 0, _t_ZPD_Saver*(_t_ZPD_Document*)> HostPdfSaverNew;
inline constexpr Entry<Category::PdfSaver, 1, void(_t_ZPD_Saver*)> HostPdfSaverDestroy;
inline constexpr Entry<Category::PdfSaver, 2, bool(_t_ZPD_Saver*, const wchar_t* path, quint32 flags)> HostPdfSaverSave;
/// Called before a copy is saved that the plug-in will open again, without a password.
inline constexpr Entry<Category::PdfSaver, 7, void(_t_ZPD_Saver*)> HostPdfSaverEntry7;

namespace sdk {

using PdfDocument = Owned<_t_ZPD_Document, HostPdfDocumentClose>;
using PdfParser = Owned<_t_ZPD_Parser, HostPdfParserDestroy>;
using PdfSaver = Owned<_t_ZPD_Saver, HostPdfSaverDestroy>;

} // namespace sdk
