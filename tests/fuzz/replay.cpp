#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

/// Hands every file of a folder to the fuzz target, which aborts when something is wrong.
int main(int argc, char** argv)
{
    std::error_code unreadable;
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator{argc > 1 ? argv[1] : "", unreadable}) {
        std::cout << entry.path().filename() << std::endl;
        std::ifstream file{entry.path(), std::ios::binary};
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>{file}, {}};
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        ++replayed;
    }
    return replayed > 0 ? 0 : 1;
}
