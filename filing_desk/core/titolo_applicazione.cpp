/*
 * Keeps the title in a function-local static, created on first use and shared by getter and
 * setter.
 */
#include "filing_desk/core/titolo_applicazione.hpp"

namespace kal::desk {

namespace {
std::string& titolo() {
    static std::string valore;
    return valore;
}
}  // namespace

const std::string& TitoloApplicazione() {
    return titolo();
}

void ImpostaTitoloApplicazione(std::string valore) {
    titolo() = std::move(valore);
}

}  // namespace kal::desk
