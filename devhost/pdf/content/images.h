#pragma once

#include "devhost/pdf/content/objects.h"
#include "devhost/pdf/engine.h"
#include "devhost/pdf/native.h"

namespace devhost::pdf {

/// An image that is decoded when its pixels are asked for. It must not outlive the engine. Throws Error.
std::shared_ptr<_t_ZPD_Image> makeImage(const Engine& engine, fz_image* image, Object* stream);

/// The image of a stream, which the document keeps. Null for a stream that is no image. Throws Error.
_t_ZPD_Image* loadImage(Document& document, Object* stream);

} // namespace devhost::pdf
