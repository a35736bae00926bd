#include "tools/dati_esempio/superminimi_2024.hpp"

#include <cstdio>
#include <string>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/paga_livello.hpp"
#include "tools/dati_esempio/anagrafiche_esempio.hpp"

namespace kal::strumenti {

namespace {

namespace bu = pds::buste;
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

// The full-time monthly pay of the employee's March base payslip; zero when he has none.
Dec retribuzioneMese(isam::ArchivioAperto& buste, const char* a) {
    pds::Record chiave(bu::tracciato);
    chiave.setTesto(bu::BU_TIPO, "B");
    chiave.setIntero(bu::BU_ANNO, ANNO);
    chiave.setIntero(bu::BU_DIPENDENTE, pds::intero(a, dp::DIP_NUMERO));
    chiave.setIntero(bu::BU_MESE, MESE);
    chiave.setTesto(bu::BU_GENERE, "B");
    chiave.setIntero(bu::BU_NUMERO, 0);
    std::string busta = chiave.immagine();
    if (buste.leggiEsatto(busta) != 0) return Dec{};
    const Dec mese = pds::dec(busta.data(), bu::BU_RETRIBUZIONE_MENSILE);
    const Dec percentuale = pds::dec(a, dp::DIP_PERCENTUALE_PART_TIME);
    if (percentuale.zero()) return mese;
    return Dec::dividi(mese * Dec::daIntero(100), percentuale).arrotondato(2);
}

}  // namespace

int scriviSuperminimi2024() {
    return perOgniCartellaDitta([](const std::string& cartella) {
        isam::ArchivioAperto buste(cartella + "buste", 'r', 'm');
        isam::ArchivioAperto dip(cartella + "dip", 'u', 'm');
        if (!buste || !dip) return 0;
        int esito = 0;
        std::string a(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
        for (int r = dip.leggiPrimo(a); r == 0; r = dip.leggiSuccessivo(a)) {
            if (pds::lettera(a.data(), dp::DIP_TIPO) != 'A') continue;
            const Dec minimo = minimoLivello(a.data());
            const Dec retribuzione = retribuzioneMese(buste, a.data());
            if (minimo.zero() || retribuzione <= minimo) continue;
            pds::setDec(a.data(), dp::DIP_SUPERMINIMO_PERSONALE, retribuzione - minimo);
            if (dip.riscrivi(a) != 0) esito = 1;
        }
        return esito;
    });
}

}  // namespace kal::strumenti
