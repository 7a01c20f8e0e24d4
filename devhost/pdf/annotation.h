#pragma once

#include "devhost/pdf/native.h"

/// An annotation in the PDF. The editor's annotation owns it.
struct _t_ZPD_Annot {
    devhost::pdf::Object* dictionary = nullptr;
};
