#include "testing/registro_report.hpp"

#include <gtest/gtest.h>

namespace kal::testing {

namespace {
RegistroReport* gAttivo = nullptr;
}

RegistroReport::RegistroReport() : precedente_(gAttivo) { gAttivo = this; }

RegistroReport::~RegistroReport() { gAttivo = precedente_; }

void RegistroReport::callback(const char* testo, int lunghezza) {
    if (gAttivo == nullptr) {
        ADD_FAILURE() << "report line with no recorder active";
        return;
    }
    if (testo == nullptr || lunghezza < 0) {
        ADD_FAILURE() << "report line with a null text or a negative length";
        return;
    }
    gAttivo->righe_.emplace_back(testo, static_cast<size_t>(lunghezza));
}

}  // namespace kal::testing
