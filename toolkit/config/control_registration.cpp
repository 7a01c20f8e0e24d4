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
        {"DrawElement", creatorOf<DrawElement>()},
        {"HyperLinkElement", creatorOf<HyperLinkElement>()},
        {"Line", creatorOf<Line>()},
        {"QCheckBox", creatorOf<CheckBox>()},
        {"QComboBox", creatorOf<ComboBox>()},
        {"QComboBoxFS", creatorOf<ComboBoxFS>()},
        {"QDateEdit", creatorOf<DateEdit>()},
        {"QDialogButtonBox", creatorOf<ButtonBox>()},
        {"QDoubleSpinBox", creatorOf<DoubleSpinEdit>()},
        {"QGroupBox", creatorOf<GroupBox>()},
        {"QLabel", creatorOf<Label>()},
        {"QLineEdit", creatorOf<Edit>()},
        {"QListWidget", creatorOf<ListBox>()},
        {"QPlainTextEdit", creatorOf<MultiLineEdit>()},
        {"QProgressBar", creatorOf<ProgressBar>()},
        {"QPushButton", creatorOf<Button>()},
        {"QRadioButton", creatorOf<RadioButton>()},
        {"QScrollArea", creatorOf<ScrollArea>()},
        {"QScrollBar", creatorOf<ScrollBar>()},
        {"QSlider", creatorOf<Slider>()},
        {"QSpinBox", creatorOf<SpinEdit>()},
        {"QSplitter", creatorOf<Splitter>()},
        {"QStackedWidget", creatorOf<StackedDialog>()},
        {"QTabWidget", creatorOf<TabView>()},
        {"QTableWidget", creatorOf<ListBox>()},
        {"QTextEdit", creatorOf<RichEdit>()},
        {"QTreeView", creatorOf<TreeView>()},
        {"QWidget", creatorOf<ChildDialog>()},
    };
    // clang-format on

    for (const auto& [formClass, creator] : registrations)
        VUVUreObjectFactory::Instance().Register(formClass, creator);
}

} // namespace VUVUre
