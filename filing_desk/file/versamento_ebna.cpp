#include "filing_desk/file/versamento_ebna.hpp"

#include <fmt/format.h>

#include <string>

#include "filing_desk/core/ditta_paghe.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/unific.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::desk {

namespace {

constexpr int16_t DICEMBRE = 12;

std::string rifila(std::string_view s) {
    const auto fine = s.find_last_not_of(' ');
    return fine == std::string_view::npos ? std::string() : std::string(s.substr(0, fine + 1));
}

}  // namespace

MeseVersamento fnMeseVersamento(char tempistica, int16_t anno, int16_t mese) {
    switch (tempistica) {
        case '1':
            return {anno, mese};
        case '2':
            if (mese == DICEMBRE) return {static_cast<int16_t>(anno + 1), 1};
            return {anno, static_cast<int16_t>(mese + 1)};
        case '3':
            // December's contributions are searched in December of the same year.
            if (mese == DICEMBRE) return {anno, DICEMBRE};
            return {anno, static_cast<int16_t>(mese + 1)};
        default:
            return {};
    }
}

bool fnEsisteVersamentoEbna(int16_t azienda, int16_t anno, int16_t mese,
                            std::string_view codiceSede, std::string_view matricolaInps,
                            std::optional<core::Dec>& importo) {
    std::string ditta;
    if (fnLeggiDittaPaghe(azienda, ditta) != 0) return false;
    const MeseVersamento cercato = fnMeseVersamento(
        pds::lettera(ditta, pds::ditte::DT_MESE_VERSAMENTO_CONTRIBUTI), anno, mese);
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable(fmt::format("/usr/pag/{:04d}/unific", azienda), 1, 1, 0)) return false;
    toolbox::AISRecord riga(pds::unific::tracciato);
    riga.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    riga.Campo("SCTIRE")->ImpostaValore("I");
    riga.Campo("SCANNO")->ImpostaIntero(cercato.anno);
    riga.Campo("SCMESE")->ImpostaIntero(cercato.mese);
    riga.Campo("SCNUMEL")->ImpostaIntero(0);
    // Only the lines of the INPS section of the payment month are read.
    for (int stato = riga.Requery(); stato == 0; stato = riga.MoveNext()) {
        if (riga.Campo("SCTIRE")->Testo() != "I" ||
            riga.Campo("SCANNO")->Intero() != cercato.anno ||
            riga.Campo("SCMESE")->Intero() != cercato.mese)
            return false;
        if (rifila(riga.Campo("SCCACON")->Testo()) != "EBNA") continue;
        if (!codiceSede.empty() && rifila(riga.Campo("SCCOSED")->Testo()) != codiceSede) continue;
        if (!matricolaInps.empty() && rifila(riga.Campo("SCMATR_NEW")->Testo()) != matricolaInps)
            continue;
        if (!riga.Campo("SCPAGA")->Vuoto()) importo = riga.Campo("SCPAGA")->Decimale();
        return true;
    }
    return false;
}

}  // namespace kal::desk
