#pragma once

#include "toolkit/config/log_font.h"
#include "toolkit/core/skin_manager.h"

#include <memory>
#include <string>

namespace VUVUre {

/// The settings behind the functions of config.h, which are the only way to reach them.
struct VUVUreConfig {
    VUVUreConfig();

    /// Tells the factory which control each widget class of a form becomes.
    static void RegisterVUVUreControls();

    std::wstring workingDir;
    std::wstring language;
    std::shared_ptr<logFont> font;
    char decimalChar = '.';
    bool rightToLeft = false;
    SkinManager globalSkin{SkinMode::Default};
    SkinManager xmlSkin{SkinMode::Default};
    bool encipheredLanguageFiles = true;
    int comboBoxRadius = 0;
    int checkBoxRadius = 0;
    int editRadius = 0;
    int contextMenuRadius = 10;
};

} // namespace VUVUre
