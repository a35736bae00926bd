/*
 * Works out the INPS base of a stored payslip by trying three sources in turn, and adds such bases
 * over a range of months by handing a visitor to the library's payslip reader, with the running
 * total carried in a small struct. Two separate lookups read the employee's records: one searches
 * the November payslip for item 10624, the other fetches a code from the dipf data. A record that
 * cannot be read counts as no value, so callers are given no error.
 */
#include "payslip_engine/contributi/imponibili_dicembre_2023.hpp"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/contributi/ente_settore.hpp"
#include "payslip_engine/regole_comuni/imponibili_dicembre_2023.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace lf = labor::files;
using core::Dec;

constexpr int DIMENSIONE = 2048;
constexpr int VOCE_NOVEMBRE_2023 = 10624;

struct SommaMesi {
    int conserva;
    Dec totale;
};

int visitaImponibile(char* letta, void* dati) {
    auto* s = static_cast<SommaMesi*>(dati);
    // Payslips with a base of their own are passed over, so the sum holds just what the entity's
    // base or the alternative base yields.
    if (!pds::dec(letta, bu::BU_IMPONIBILE_CONTRIBUTI).zero()) return 1;
    char importo[7];
    fnImponibileINPSBusta(letta, importo, s->conserva);
    s->totale += Dec::carica(importo, 7);
    return 1;
}

}  // namespace

int fnImponibileINPSBusta(const char* busta, char* importo, int conserva) {
    Dec v = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    if (v.zero()) {
        const int ente = fnEnteDaTabellaSettore(nullptr, busta);
        std::vector<char> altri(DIMENSIONE, '\0');
        // The entity number doubles as the index into the entity bases, so a negative one must not
        // reach the field access. If the other data cannot be read, `v` stays zero and the
        // alternative base takes over.
        if (ente >= 0 &&
            lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 1) == 0)
            v = pds::dec(altri.data(), ab::AB_IMPONIBILI_ENTI, ente);
        // The 'S' rule touches the entity's base alone: with `conserva` 0 an entity base of 1500
        // becomes 0, while the alternative base is returned as it is.
        if (v.zero())
            v = pds::dec(busta, bu::BU_IMPONIBILE_1202);
        else if (conserva == 0 && pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S')
            v = Dec{};
    }
    v.salva(importo, 7);
    return 0;
}

int fnSommaImponibiliMesi(int dipendente, int anno, char* somma, int primoMese, int ultimoMese,
                          int conserva) {
    SommaMesi s{conserva, {}};
    lf::fnLAVFunzioneStandardLetturaBusteW32(anno, primoMese, dipendente, "AB", 0, ultimoMese, ' ',
                                             0, 0, visitaImponibile, &s);
    s.totale.salva(somma, 7);
    return 0;
}

int fnSommaImponibiliLuglioOttobre(int dipendente, int anno, char* somma) {
    return fnSommaImponibiliMesi(dipendente, anno, somma, 7, 10, 0);
}

int fnIsDicembre2023(int mese, int anno) {
    return mese == 12 && anno == 2023 ? 1 : 0;
}

int fnHaVoce10624Novembre(int ditta, int dipendente, int anno) {
    std::vector<char> a(DIMENSIONE, '\0');
    if (lf::fnLAVAccessoAnagraficaDipendentiW32(a.data(), anno, dipendente, lf::MODO_LEGGI, 1) != 0)
        return 0;
    if (pds::lettera(a.data(), dip::DIP_SPETTACOLO) != 'S' ||
        pds::lettera(a.data(), dip::DIP_GRUPPO_LAVORATORE) != '2')
        return 0;
    std::vector<char> chiave(DIMENSIONE, '\0');
    pds::setLettera(chiave.data(), bu::BU_TIPO, 'B');
    pds::setIntero(chiave.data(), bu::BU_ANNO, anno);
    pds::setIntero(chiave.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(chiave.data(), bu::BU_MESE, 11);
    pds::setLettera(chiave.data(), bu::BU_GENERE, 'B');
    pds::setIntero(chiave.data(), bu::BU_NUMERO, 0);
    // The buffer serves first as search key and then as the payslip handed to the item read, so
    // its six key fields must be set before this call.
    if (fnLeggiBustaPagaAzienda(ditta, chiave.data()) != 1) return 0;
    std::vector<char> causali(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(chiave.data(), causali.data(), 1, 0) != 0) return 0;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        // The first zero code ends the list of items.
        if (codice == 0) break;
        if (codice == VOCE_NOVEMBRE_2023) return 1;
    }
    return 0;
}

int fnCodiceDatiDipF(const char* anagrafica, char* codice) {
    std::vector<char> f(2 * DIMENSIONE, '\0');
    if (lf::fnLAVAccessoDatiSupplementariDipFDipendentiW32(
            f.data(), pds::intero(anagrafica, dip::DIP_ANNO),
            pds::intero(anagrafica, dip::DIP_NUMERO), lf::MODO_LEGGI_ESTESO, 0) != 0)
        return 0;
    const std::string_view c = pds::testo(f.data(), pds::dipf::DF_CODICE);
    // A code that is blank or holds a NUL counts as absent and leaves `codice` as it was;
    // otherwise four characters are copied, with no terminator added.
    if (c.find_first_not_of(" ") == std::string_view::npos ||
        c.find('\0') != std::string_view::npos)
        return 0;
    if (codice != nullptr) std::memcpy(codice, c.data(), 4);
    return 1;
}

}  // namespace kal::payslip
