/*
 * Reads key pairs from a text file line by line into a map and appends a message to the caller's
 * list for whatever it has to skip.
 */
#include "server/KeysFile.hpp"

#include <fstream>
#include <sstream>

namespace server {

std::map<std::string, std::string> loadKeysFile(const std::string& path, std::vector<std::string>& problems)
{
    std::map<std::string, std::string> keys;
    std::ifstream file(path);
    if (!file) {
        problems.push_back("keys file " + path + " could not be read");
        return keys;
    }
    std::string raw;
    int number = 0;
    while (std::getline(file, raw)) {
        ++number;
        // Everything from '#' on is cut before splitting, even inside a word: "app ab#c" yields
        // the secret "ab". Without a '#', find gives npos and the whole line is kept.
        std::istringstream line(raw.substr(0, raw.find('#')));
        std::string appKey;
        std::string secret;
        std::string extra;
        if (!(line >> appKey)) {
            continue; // blank or comment
        }
        if (!(line >> secret) || (line >> extra)) {
            problems.push_back(path + ":" + std::to_string(number) + ": expected an application key and a secret key");
            continue;
        }
        // emplace leaves an existing entry alone.
        if (!keys.emplace(appKey, secret).second) {
            problems.push_back(path + ":" + std::to_string(number) + ": application key listed twice, first one kept");
        }
    }
    if (keys.empty()) {
        problems.push_back("keys file " + path + " holds no keys");
    }
    return keys;
}

} // namespace server
