// The date parsers: a date typed as the desk takes it ("31/03/2024", "31032024"), the stored text
// "YYYYMMDD" of the field routines and the record manager, and a stored day number read back as a
// date. Any text is a day or no date, never a crash or a wrapped date (month 13, day 0, year 0
// are refused); a day read gives its text back, and that text reads as the same day.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/base/campi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/isam/campi.hpp"

namespace {

namespace core = kal::core;

const int32_t ultimoGiorno = core::numeroGiorno(9999, 12, 31);

void giornoCoerente(int32_t giorno) {
    if (giorno < 0 || giorno > ultimoGiorno) std::abort();
    if (giorno == 0) return;
    const core::DataCivile d = core::dataDaNumero(giorno);
    if (!core::dataValida(d.anno, d.mese, d.giorno)) std::abort();
    if (core::numeroGiorno(d.anno, d.mese, d.giorno) != giorno) std::abort();
    char testo[9] = {};
    core::testoDaNumeroGiorno(giorno, testo);
    if (core::numeroGiornoDaTesto(testo) != giorno) std::abort();
    char digitato[16];
    std::snprintf(digitato, sizeof digitato, "%02d/%02d/%04d", d.giorno, d.mese, d.anno);
    if (core::numeroGiornoDaTestoDigitato(digitato) != giorno) std::abort();
    const int settimana = core::giornoSettimana(giorno);
    if (settimana < 1 || settimana > 7) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const std::string testo(reinterpret_cast<const char*>(dati), dimensione);

    // Typed by the user.
    const int32_t digitato = core::numeroGiornoDaTestoDigitato(testo);
    giornoCoerente(digitato);
    if (digitato != 0) {
        const core::DataCivile d = core::dataDaNumero(digitato);
        if (d.mese < 1 || d.mese > 12 || d.giorno < 1 || d.anno < 1900) std::abort();
    }

    // The stored text: eight characters, the rest of the input ignored.
    char otto[9] = "        ";
    std::memcpy(otto, testo.data(), std::min<std::size_t>(8, testo.size()));
    const int32_t memorizzato = core::numeroGiornoDaTesto(otto);
    giornoCoerente(memorizzato);
    if (memorizzato != 0) {
        char indietro[9] = {};
        core::testoDaNumeroGiorno(memorizzato, indietro);
        if (std::memcmp(indietro, otto, 8) != 0) std::abort();
    }
    char campo[4] = {};
    const int esitoIsam = kal::isam::stdata(otto, campo, 8);
    if (core::caricaInt32(campo) != memorizzato) std::abort();
    if (esitoIsam == 0) {
        char letto[9] = {};
        kal::isam::lddata(campo, letto, 8);
        if (memorizzato != 0 && std::memcmp(letto, otto, 8) != 0) std::abort();
    }
    char record[4] = {};
    const int esitoCampo =
        kal::base::cfstore(testo.c_str(), record, 0, 4, kal::base::TIPO_DATA, 8, 0);
    giornoCoerente(core::caricaInt32(record));
    if (esitoCampo == 0 && core::caricaInt32(record) != 0) {
        char letto[9] = {};
        if (kal::base::cfload(letto, record, 0, 4, kal::base::TIPO_DATA, 8, 0) != 0) std::abort();
        if (core::numeroGiornoDaTesto(letto) != core::caricaInt32(record)) std::abort();
    }

    // A stored day number, whatever its bytes, read back as a date.
    if (dimensione >= 4) {
        const int32_t numero = core::caricaInt32(dati);
        const core::DataCivile d = core::dataDaNumero(numero);
        if (numero <= 0 && (d.anno != 0 || d.mese != 0 || d.giorno != 0)) std::abort();
        if (numero > 0 && numero <= ultimoGiorno) giornoCoerente(numero);
        char scritto[9] = {};
        core::testoDaNumeroGiorno(numero, scritto);
        const int32_t sabato = core::sabatoDaGiorno(numero);
        if (numero > 0 && core::giornoSettimana(sabato) != 6) std::abort();
        if (numero > 0 && numero <= ultimoGiorno && (sabato < numero || sabato > numero + 6))
            std::abort();
    }
    return 0;
}
