// Rows copied from the conversion window's layout, compiled once as they are and once with each
// of the faults a layout table must not let through. tests/ui_layout/layout_rules.cmake picks the
// case with LAYOUT_CASE and expects only the first to compile. The descriptions are the
// window's too.

#include <iterator>

#include "ui/layout_table.h"

namespace corvella {
namespace {

struct Controls {
    DriveList* Drive1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    FileList* File1 = nullptr;
    QButtonGroup* Option2 = nullptr;
#if LAYOUT_CASE == 3
    QPushButton* Doit = nullptr;  // a control the table leaves out
#endif
};

constexpr DesignedFont Dialog = {};
constexpr const char* Teal = "#00C0C0";

// clang-format off
constexpr ControlRow<Controls> Rows[] = {
#if LAYOUT_CASE == 2
    {CORVELLA_CONTROL(Drvie1), InWindow, 120, 840, 2415, 315, nullptr, nullptr, nullptr, Dialog,
     NoFlags, 0, 13},
#else
    {CORVELLA_CONTROL(Drive1), InWindow, 120, 840, 2415, 315, nullptr, nullptr, nullptr, Dialog,
     NoFlags, 0, 13},
#endif
#if LAYOUT_CASE == 5
    {CORVELLA_CONTROL(File1), &Controls::Frame1, 60, 240, 2535, 870, "*.txt", nullptr, nullptr,
     Dialog, NoFlags, 0, 36},
#endif
    {CORVELLA_CONTROL(Frame1), InWindow, 2640, 800, 3615, 1375, "Select file to convert:", Teal,
     nullptr, {"Garamond", 12, true}, NoFlags, 0, 33},
#if LAYOUT_CASE != 5
    {CORVELLA_CONTROL(File1), &Controls::Frame1, 60, 240, 2535, 870, "*.txt", nullptr, nullptr,
     Dialog, NoFlags, 0, 36},
#endif
    {CORVELLA_OPTION(Option2, 0), &Controls::Frame1, 2640, 240, 950, 495, "*.txt", Teal, nullptr,
     {"MS Serif", 13.5, true}, Checked, 0, 35},
#if LAYOUT_CASE == 4
    {CORVELLA_OPTION(Option2, 0), &Controls::Frame1, 2640, 720, 950, 495, "*.*", Teal, nullptr,
     {"MS Serif", 13.5, true}, NoFlags, 0, 34},
#else
    {CORVELLA_OPTION(Option2, 1), &Controls::Frame1, 2640, 720, 950, 495, "*.*", Teal, nullptr,
     {"MS Serif", 13.5, true}, NoFlags, 0, 34},
#endif
#if LAYOUT_CASE == 6
    {{&Controls::Drive1, "Drive1", 0}, InWindow, 120, 840, 2415, 315},
#endif
};
// clang-format on

constexpr ControlDescription<Controls> Described[] = {
    {CORVELLA_CONTROL(Drive1), "Drives"},
#if LAYOUT_CASE != 7
    {CORVELLA_CONTROL(File1), "Files"},
#endif
    {CORVELLA_OPTION(Option2, 0), "Show quiz text files"},
    {CORVELLA_OPTION(Option2, 1), "Show all files"},
#if LAYOUT_CASE == 8
    {CORVELLA_OPTION(Option2, 2), "Show no files"},
#endif
};

constexpr WindowLayout<Controls> Layout =
    CheckedLayout("frmMain", "Corvella III", 6345, 6750, Teal, Rows, Described);

static_assert(Layout.rowCount == std::size(Rows));

}  // namespace
}  // namespace corvella
