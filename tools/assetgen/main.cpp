// assetgen: draws every image and synthesises every sound the game names.
//   assetgen OUT_DIR [--authored DIR] [--stamp FILE] [--threads N]
//   assetgen --contact-sheet OUT_DIR

#include "tools/assetgen/Generator.hpp"

#include <iostream>
#include <string>

// Exit status 2 means a bad command line and 1 an exception during the work; otherwise the chosen
// generator function's return value is passed on.
int main(int argc, char** argv)
{
    assetgen::GeneratorOptions options;
    bool contact = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A flag given last has no value, so "out --stamp" falls through to the unknown argument
        // error.
        const bool hasValue = i + 1 < argc;
        if (arg == "--contact-sheet") {
            contact = true;
        } else if (arg == "--authored" && hasValue) {
            options.authoredDir = argv[++i];
        } else if (arg == "--stamp" && hasValue) {
            options.stampFile = argv[++i];
        } else if (arg == "--threads" && hasValue) {
            try {
                // The index moves on before the parse can throw, so the handler's argv[i] is the
                // rejected value, not the flag.
                options.threads = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                std::cerr << "assetgen: --threads wants a number, got '" << argv[i] << "'\n";
                return 2;
            }
        } else if (!arg.empty() && arg[0] != '-' && options.outputDir.empty()) {
            // Taken only while still empty, so a second bare word is rejected as unknown.
            options.outputDir = arg;
        } else {
            std::cerr << "assetgen: unknown argument '" << arg << "'\n";
            return 2;
        }
    }
    if (options.outputDir.empty()) {
        std::cerr << "usage: assetgen OUT_DIR [--authored DIR] [--stamp FILE] [--threads N]\n"
                     "       assetgen --contact-sheet OUT_DIR\n";
        return 2;
    }
    try {
        // Contact sheet mode uses only the directory; the other options are parsed but ignored.
        return contact ? assetgen::writeContactSheets(options.outputDir) : assetgen::generateAll(options);
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << e.what() << "\n";
        return 1;
    }
}
