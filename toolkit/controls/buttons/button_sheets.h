#pragma once

/// \file
/// The built-in looks of a push button. They are light whatever the skin: its colours arrive through the button's
/// setters, which can change only the properties that are listed here. `\u3A` stands for a colon; see StylesheetUtil.

namespace VUVUre::ButtonSheets {

/// Flat text, and pictures with or without text.
inline constexpr char kFlat[] =
    "QPushButton{color: #000000;background-color: transparent; text-align:center; border: 0px;}"
    "QPushButton:focus{ outline:0; border-width: 1px; border-style: dashed; border-color: black;"
    " background-color: transparent;}"
    "QPushButton:disabled{color: #c3c3c3;background-color: transparent;}"
    "QPushButton:hover{background-color:transparent;border:none; border-color:none;}"
    "QPushButton:pressed{background-color:transparent;border:none; border-color:transparent; }";

/// Text behind a plus sign.
inline constexpr char kPlus[] =
    "QPushButton{color: #000000; background-color: transparent; border: 0px; }"
    "QPushButton:focus{outline: none;}"
    "QPushButton:disabled{color: #c3c3c3;background-color: transparent;border-color: #d6d6d6;}"
    "QPushButton:hover{background-color:transparent;border:none; border-color:transparent;}"
    "QPushButton:pressed{background-color:transparent;border:none; border-color:transparent; }";

/// Its "border-radius" is there to be replaced.
inline constexpr char kRounded[] =
    "QPushButton{color: #000000;background-color: #e5e5e5;border:1px solid; border-radius: 0px;border-color: #afafaf;}"
    "QPushButton:focus{outline: none; background-color:#e5e5e5;border-color: #afafaf;}"
    "QPushButton:disabled{color: #c3c3c3;background-color: #ececec;border-color: #d6d6d6;}"
    "QPushButton:hover{background-color:#e5e5e5;border-color:#afafaf;}"
    "QPushButton:pressed{background-color:#e5e5e5; }";

/// Text alone, without any mark of the focus.
inline constexpr char kPlainText[] =
    "QPushButton{color: #000000; background-color: transparent; text-align:center; border: 0px;}"
    "QPushButton:focus{outline: none;}"
    "QPushButton:disabled{color: #c3c3c3;background-color: transparent;border-color: #d6d6d6;}"
    "QPushButton:hover{background-color:transparent;border-color:#afafaf;}"
    "QPushButton:pressed{background-color:transparent;border-color:#afafaf; }";

/// The focus border is widened when the focus comes from the keyboard.
inline constexpr char kLink[] =
    "QPushButton{color: #000000; background-color: transparent; text-align:center; border: 0px;}"
    "QPushButton:focus{outline: none; border-width: 0px; border-style: dotted;}"
    "QPushButton:disabled{color: #c3c3c3;background-color: transparent;border-color: #d6d6d6;}"
    "QPushButton:hover{background-color:transparent;border-color:#afafaf;}"
    "QPushButton:pressed{background-color:transparent;border-color:#afafaf; }";

/// For a tall button that was given colours but no style.
inline constexpr char kLargeDefault[] =
    "QPushButton{color: #000000;"
    "background-color:qlineargradient(x1\\u3A0, y1\\u3A0, x2\\u3A0, y2\\u3A1, stop\\u3A0 #e5e5e5, stop\\u3A1 #f7f7f7);"
    "border-width: 1px;border-style: solid;border-color:#afafaf;}"
    "QPushButton:hover{"
    "background-color:qlineargradient(x1\\u3A0, y1\\u3A0, x2\\u3A0, y2\\u3A1, stop\\u3A0 #e5e5e5, stop\\u3A1 #f7f7f7);"
    "border-color:#afafaf;}"
    "QPushButton:focus{color: #000000;background-color:#e5e5e5;border-color: #afafaf;}"
    "QPushButton:disabled{color: #c3c3c3;background-color: #ececec;border-color: #d6d6d6;}"
    "QPushButton:pressed{background-color:#bfbfbf; }";

/// For any other button that was given colours but no style.
inline constexpr char kDefault[] =
    "QPushButton{color: #000000;background-color:#ffffff;border-width: 1px;border-style: solid;border-color:#c7c7c7;"
    "border-radius: 5px;}"
    "QPushButton:hover{background-color:#ffffff;border-color:#c7c7c7;}"
    "QPushButton:focus{color: #000000;background-color:#ffffff;border-color: #c7c7c7;}"
    "QPushButton:disabled{color: #7f7f7f;background-color: #f7f7f7;border-color: #e0e0e0;}"
    "QPushButton:pressed{"
    "background-color:qlineargradient(x1\\u3A0, y1\\u3A0, x2\\u3A0, y2\\u3A1, stop\\u3A0 #5ca5ff, stop\\u3A1 #0075ea);"
    "border-color:#2b90ff;}";

/// For the text below a picture.
inline constexpr char kLabel[] =
    "QLabel{background-color: transparent; text-align:center; border: 0px; color:#000000;}"
    "QLabel:disabled{"
    "color:qlineargradient(x1\\u3A0, y1\\u3A0, x2\\u3A0, y2\\u3A1, stop\\u3A0 #2b90ff, stop\\u3A1 #0075ea);"
    "}";

} // namespace VUVUre::ButtonSheets
