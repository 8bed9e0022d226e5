#pragma once

#include <map>
#include <string>
#include <vector>

namespace server {

// Reads the keys file: one "APP_KEY SECRET_KEY" pair per line, '#' starts a comment. Problems are
// reported by line number, never with a key in them. Returns the pairs that were read.
std::map<std::string, std::string> loadKeysFile(const std::string& path, std::vector<std::string>& problems);

} // namespace server
