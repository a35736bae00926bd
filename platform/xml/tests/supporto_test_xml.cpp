#include "supporto_test_xml.hpp"

#include <fstream>
#include <iterator>

namespace kal::xml::test {

std::string leggiFile(const std::string& percorso) {
    std::ifstream in(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void scriviFile(const std::string& percorso, const std::string& testo) {
    std::ofstream(percorso, std::ios::binary) << testo;
}

}  // namespace kal::xml::test
