#pragma once

namespace devhost {

class MainWindow;

inline constexpr char kPdfFilter[] = "PDF files (*.pdf)";

/// Puts the host's own commands on the ribbon and the file page of a window, and keeps their state up to date.
void addCommands(MainWindow& window);

} // namespace devhost
