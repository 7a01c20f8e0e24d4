#pragma once

/// \file
/// The names that let the engine's headers be included without MuPDF's. Using them takes engine.h.

#include "sdk/handles.h"

struct fz_device;
struct pdf_document;
struct pdf_obj;
struct pdf_page;
struct pdf_processor;

namespace devhost::pdf {

class Engine;
class ObjectTable;
class PageTree;

template<typename T>
class Ref;

using Document = _t_ZPD_Document;
using Object = _t_ZPD_Object;
using Page = _t_ZPD_Page;
using Parser = _t_ZPD_Parser;

} // namespace devhost::pdf
