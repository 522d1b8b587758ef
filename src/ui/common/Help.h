#pragma once

/// The user guide and the maker's web pages.
namespace Help {

void DisplayUserGuide();
void openWebsite();
void openUpdatesPage();
void openSupportPage();

} // namespace Help
