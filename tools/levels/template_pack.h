#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace zandrel {

// The text of template level `level`: a small room that passes the checker and can be cleared,
// whose first line (the one line of a level file the game never reads) says what to edit.
std::string TemplateLevel(int level);

// `zandrel-levels new DIR`: writes b1.qwe … b50.qwe of the template into directory, creating it,
// and returns the exit status. A level file already there is never written over.
int NewPack(const std::filesystem::path& directory, std::ostream& out, std::ostream& err);

}  // namespace zandrel
