#include "toolkit/config/config_p.h"
#include "toolkit/controls/buttons/button.h"
#include "toolkit/controls/buttons/button_box.h"
#include "toolkit/controls/buttons/check_box.h"
#include "toolkit/controls/buttons/radio_button.h"
#include "toolkit/controls/combo_boxes/combo_box.h"
#include "toolkit/controls/combo_boxes/combo_box_fs.h"
#include "toolkit/controls/containers/child_dialog.h"
#include "toolkit/controls/containers/group_box.h"
#include "toolkit/controls/containers/line.h"
#include "toolkit/controls/containers/scroll_area.h"
#include "toolkit/controls/containers/splitter.h"
#include "toolkit/controls/containers/stacked_dialog.h"
#include "toolkit/controls/containers/tab_view.h"
#include "toolkit/controls/drawing/draw_element.h"
#include "toolkit/controls/edits/date_edit.h"
#include "toolkit/controls/edits/edit.h"
#include "toolkit/controls/edits/multi_line_edit.h"
#include "toolkit/controls/edits/rich_edit.h"
#include "toolkit/controls/labels/label.h"
#include "toolkit/controls/links/hyper_link_element.h"
#include "toolkit/controls/ranges/progress_bar.h"
#include "toolkit/controls/ranges/scroll_bar.h"
#include "toolkit/controls/ranges/slider.h"
#include "toolkit/controls/spin_edits/double_spin_edit.h"
#include "toolkit/controls/spin_edits/spin_edit.h"
#include "toolkit/core/factory.h"
#include "toolkit/views/list/list_box.h"
#include "toolkit/views/tree/tree_view.h"

#include <memory>
#include <vector>

namespace VUVUre {
namespace {

struct Registration {
    const char* formClass;
    std::shared_ptr<ICreator> creator;
};

template<typename Control>
std::shared_ptr<ICreator> creatorOf()
{
    return std::make_shared<Creator<Control>>();
}

} // namespace

void VUVUreConfig::RegisterVUVUreControls()
{
    // One row for each widget class that a form may name.
    // clang-format off
    const std::vector<Registration> registrations = {
        {"QScrollArea", creatorOf<ScrollArea>()},
        {"QPushButton", creatorOf<Button>()},
        {"QLineEdit", creatorOf<Edit>()},
        {"QPlainTextEdit", creatorOf<MultiLineEdit>()},
        {"QTextEdit", creatorOf<RichEdit>()},
        {"QTableWidget", creatorOf<ListBox>()},
        {"QListWidget", creatorOf<ListBox>()},
        {"QCheckBox", creatorOf<CheckBox>()},
        {"QRadioButton", creatorOf<RadioButton>()},
        {"QGroupBox", creatorOf<GroupBox>()},
        {"QComboBox", creatorOf<ComboBox>()},
        {"QLabel", creatorOf<Label>()},
        {"QTabWidget", creatorOf<TabView>()},
        {"QWidget", creatorOf<ChildDialog>()},
        {"QSlider", creatorOf<Slider>()},
        {"QScrollBar", creatorOf<ScrollBar>()},
        {"QSpinBox", creatorOf<SpinEdit>()},
        {"QDoubleSpinBox", creatorOf<DoubleSpinEdit>()},
        {"QStackedWidget", creatorOf<StackedDialog>()},
        {"QDialogButtonBox", creatorOf<ButtonBox>()},
        {"QTreeView", creatorOf<TreeView>()},
        {"QSplitter", creatorOf<Splitter>()},
        {"QDateEdit", creatorOf<DateEdit>()},
        {"Line", creatorOf<Line>()},
        {"HyperLinkElement", creatorOf<HyperLinkElement>()},
        {"DrawElement", creatorOf<DrawElement>()},
        {"QProgressBar", creatorOf<ProgressBar>()},
        {"QComboBoxFS", creatorOf<ComboBoxFS>()},
    };
    // clang-format on

    for (const auto& [formClass, creator] : registrations)
        VUVUreObjectFactory::Instance().Register(formClass, creator);
}

} // namespace VUVUre
