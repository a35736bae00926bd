#include "platform/base/date.hpp"

#include <ctime>

#include "platform/core/codifiche.hpp"

namespace kal::base {

namespace {

int32_t giornoImposto = 0;

int32_t giornoDelCalendario() {
    std::time_t adesso = std::time(nullptr);
    std::tm locale{};
    localtime_r(&adesso, &locale);
    return core::numeroGiorno(locale.tm_year + 1900, locale.tm_mon + 1, locale.tm_mday);
}

}  // namespace

int getanno(const char* data) {
    return core::dataDaNumero(core::caricaInt32(data)).anno;
}

int getmmgg(const char* data, int selettore) {
    core::DataCivile d = core::dataDaNumero(core::caricaInt32(data));
    switch (selettore) {
        case 0:
            return d.mese;
        case 1:
            return d.giorno;
        default:
            return -1;
    }
}

int GetNomeGiorno(const char* data) {
    return core::giornoSettimana(core::caricaInt32(data));
}

int oggi(char* data) {
    core::salvaInt32(data, giornoImposto != 0 ? giornoImposto : giornoDelCalendario());
    return 0;
}

void impostaGiornoCorrente(int32_t giorno) {
    giornoImposto = giorno;
}

}  // namespace kal::base
