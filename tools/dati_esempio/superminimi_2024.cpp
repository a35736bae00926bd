#include "tools/dati_esempio/superminimi_2024.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/paga_livello.hpp"

namespace kal::strumenti {

namespace {

namespace dp = pds::dip;
namespace ac = labor::accordi;
using core::Dec;

constexpr int ANNO = 2024;
constexpr int MESE = 3;

// The monthly minimum of the employee's level at the end of March 2024.
Dec minimoLivello(const char* a) {
    pds::Record contratto(pds::tabco::tracciato);
    contratto.setTesto(pds::tabco::TC_CONTRATTO, std::string(pds::testo(a, dp::DIP_CONTRATTO)));
    ac::StrutturaPagaLivello s{};
    ac::sbImpostaStruttura_ArchTabcoW32(
        &s.Richiesta, "/usr/pag/base", '1',
        pds::intero(contratto.dati(), pds::tabco::TC_CONTRATTO_NUMERO),
        pds::lettera(a, dp::DIP_LIVELLO), 'N');
    s.Richiesta.Progressivo = pds::intero(a, dp::DIP_PROGRESSIVO_LIVELLO);
    s.DataRiferimento = core::numeroGiorno(ANNO, MESE, 31);
    int32_t esito = 0;
    ac::sbCalcolaPagaLivelloContrattualeW32(&s, 0, &esito);
    return esito == ac::PAGA_LIVELLO_TROVATA ? Dec::carica(s.PagaBase, 7) : Dec{};
}

}  // namespace

int scriviSuperminimi2024(const generatore::Azienda& azienda) {
    char archivio[32];
    std::snprintf(archivio, sizeof archivio, "/usr/pag/%04d/dip", azienda.codice);
    isam::ArchivioAperto dip(archivio, 'u', 'm');
    if (!dip) return 0;
    int esito = 0;
    std::string a(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
    for (int r = dip.leggiPrimo(a); r == 0; r = dip.leggiSuccessivo(a)) {
        if (pds::lettera(a.data(), dp::DIP_TIPO) != 'A') continue;
        const int numero = pds::intero(a.data(), dp::DIP_NUMERO);
        const auto d = std::find_if(
            azienda.dipendenti.begin(), azienda.dipendenti.end(),
            [numero](const generatore::Dipendente& x) { return x.persona.numero == numero; });
        if (d == azienda.dipendenti.end()) continue;
        const Dec minimo = minimoLivello(a.data());
        if (minimo.zero() || d->retribuzione <= minimo) continue;
        pds::setDec(a.data(), dp::DIP_SUPERMINIMO_PERSONALE, d->retribuzione - minimo);
        if (dip.riscrivi(a) != 0) esito = 1;
    }
    return esito;
}

}  // namespace kal::strumenti
