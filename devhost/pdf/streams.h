#pragma once

/// \file
/// Writing content streams.

#include "devhost/pdf/engine.h"
#include "devhost/pdf/native.h"

#include <QByteArray>

#include <initializer_list>

namespace devhost::pdf {

/// The numbers as they go before an operator, each followed by a blank.
QByteArray operands(std::initializer_list<float> numbers);

QByteArray bytesOf(const fz_buffer& buffer);

/// Answers a reference to the new stream. Throws Error.
Ref<pdf_obj> addStream(Document& document, const QByteArray& bytes);

} // namespace devhost::pdf
