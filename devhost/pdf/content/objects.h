#pragma once

/// \file
/// What a page draws, as plain values. Every box is in page space, also inside a form.

#include "devhost/core/geometry.h"
#include "sdk/entries/page_objects.h"

#include <QImage>

#include <functional>
#include <memory>
#include <vector>

/// The host hands out text that is decoded already: a character's code is its Unicode value, in every font.
struct _t_ZPD_Font {
    int spaceWidth = 250; ///< In thousandths of the font's size.
};

struct _t_ZPD_Image {
    _t_ZPD_Object* stream = nullptr; ///< Null for an image that is written into the page's contents.
    std::function<QImage()> decode;  ///< Answers a null image when it fails.
    QImage loaded;                   ///< Held from the start of a load until it is detached.
};

namespace devhost::pdf {

using PageObjects = std::vector<_t_ZPD_PageObject>;

struct TextItem {
    quint32 code = 0;
    float kerning = 0;
};

/// A text object is one line, in whatever pieces and fonts it was written. The plug-in puts a space between any two
/// objects, so smaller ones would tear words apart.
struct TextLine {
    _t_ZPD_Font* font = nullptr;
    std::vector<TextItem> items;
    std::vector<Rect> characterBoxes;
    float size = 0;          ///< That of most of its characters.
    bool opensBlock = false; ///< False when it continues the line before it.
};

/// The entries for single objects, and for their fonts, forms and images.
void bindPageObjects(EntryTable& table);

} // namespace devhost::pdf

/// The objects of forms that are drawn by this one are listed as its own.
struct _t_ZPD_Form {
    devhost::pdf::PageObjects objects;
};

struct _t_ZPD_PageObject {
    sdk::PageObjectType type = sdk::PageObjectType::Path;
    devhost::Rect box;

    // Only the member that goes with the type is filled.
    devhost::pdf::TextLine text;
    std::shared_ptr<_t_ZPD_Image> image;
    _t_ZPD_Form form;
};
