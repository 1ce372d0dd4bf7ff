// soundgen: makes the game's sounds from their description file.
//   soundgen DESCRIPTION OUT_DIR     writes NAME.wav for every sound into OUT_DIR
//   soundgen --list DESCRIPTION      prints "NAME.wav loop" or "NAME.wav once", one sound a line
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "SoundDescription.hpp"
#include "Synth.hpp"

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::strcmp(argv[1], "--list") == 0) {
      for (const auto& s : soundgen::parseDescriptions(readFile(argv[2]), argv[2]))
        std::cout << s.name << ".wav " << (s.loop ? "loop" : "once") << "\n";
      return 0;
    }
    if (argc != 3 || argv[1][0] == '-') {
      std::cerr << "usage: soundgen DESCRIPTION OUT_DIR | soundgen --list DESCRIPTION\n";
      return 2;
    }
    const auto sounds = soundgen::parseDescriptions(readFile(argv[1]), argv[1]);
    const std::filesystem::path dir = argv[2];
    std::filesystem::create_directories(dir);
    for (const auto& s : sounds) {
      const auto bytes = soundgen::wavBytes(soundgen::render(s));
      const auto path = dir / (s.name + ".wav");
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      if (!out) throw std::runtime_error(path.string() + ": cannot be written");
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "soundgen: " << e.what() << "\n";
    return 1;
  }
}
