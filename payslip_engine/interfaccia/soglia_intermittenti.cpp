#include "payslip_engine/interfaccia/soglia_intermittenti.hpp"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/ripres.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace tq = pds::tabqu;

// From 2016 the workers of qualification type '5' count towards the threshold.
constexpr int ANNO_TIPO_5_INCLUSO = 2016;
constexpr int MESI_MEDIA = 6;
constexpr int NON_CONTATA = 3;

bool tra(std::string_view codice, std::initializer_list<std::string_view> elenco) {
    return std::find(elenco.begin(), elenco.end(), codice) != elenco.end();
}

// The hours the employee worked in the payslip's month, as the company keeps them.
Dec oreLavorateBusta(const char* ditta, const char* busta, int azienda) {
    if (pds::lettera(ditta, pds::ditte::DT_ORE_INTERMITTENTI_DA_PRESENZE) == 'S') {
        std::vector<char> riepilogo(512, '\0');
        fnLeggiRipres(pds::intero(busta, bu::BU_DIPENDENTE), pds::intero(busta, bu::BU_ANNO),
                      pds::intero(busta, bu::BU_MESE), riepilogo.data());
        return pds::dec(riepilogo.data(), pds::ripres::RP_ORE_LAVORATE);
    }
    std::vector<char> altriDati(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiBustaWithPathNameW32(
            busta, altriDati.data(), labor::files::MODO_LEGGI, azienda, 0) != 0)
        return Dec{};
    return pds::dec(altriDati.data(), ab::AB_ORE_MESE);
}

}  // namespace

int fnIsContribuzioneIntermittente(const char* codice) {
    if (codice == nullptr) return 0;
    return tra(std::string_view(codice, 2), {"H0", "H1", "G0", "G1"}) ? 1 : 0;
}

int fnEsclusoSogliaDimensionale(const char* busta, const char* qualifica,
                                const char* datiNuovoConguaglio) {
    std::vector<char> letti;
    if (datiNuovoConguaglio == nullptr) {
        letti.assign(DIMENSIONE_RECORD, '\0');
        if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, letti.data(), 1, 0) == 0)
            datiNuovoConguaglio = letti.data();
    }
    const char tipo = pds::lettera(qualifica, tq::TQ_TIPO_QUALIFICA);
    if (tra(pds::testo(qualifica, tq::TQ_70), {"C1", "C2"}) || tipo == 'Z' || tipo == 'T' ||
        tipo == 'V' || (tipo == '5' && pds::intero(busta, bu::BU_ANNO) < ANNO_TIPO_5_INCLUSO))
        return 1;
    if (datiNuovoConguaglio == nullptr || tipo == '5') return 0;
    return tra(pds::testo(datiNuovoConguaglio, ab::AB_TIPO_CONTRIBUZIONE),
               {"A0", "B1", "B2", "B3", "B4", "C1", "C2", "C3", "C4", "D1", "D2",
                "D3", "D4", "E1", "E2", "E3", "E4", "F1", "F2", "73", "F3", "F4"})
               ? 1
               : 0;
}

int fnTipoSogliaDimensionale(int azienda, const char* busta, int flagPosizione, int posizione,
                             const char* qualifica) {
    const int propria = pds::intero(busta, bu::BU_POSIZIONE_INPS);
    if (flagPosizione != 0) {
        if (propria != posizione) return NON_CONTATA;
    } else if (propria != 0) {
        std::vector<char> inps(DIMENSIONE_RECORD, '\0');
        if (labor::svc4::LeggiArchivioLire_Euro(azienda, propria, 'A', "/usr/pag/base/inps",
                                                inps.data(), 0) == 1 &&
            pds::intero(inps.data(), pds::inps::IN_GRUPPO_FONDO) != 0)
            return NON_CONTATA;
    }
    return fnEsclusoSogliaDimensionale(busta, qualifica) == 1 ? NON_CONTATA : 1;
}

void sbMediaSeiMesiSogliaDimensionale(const char* ditta, const char* anagrafica, const char* busta,
                                      int mese, int anno, char* risultato,
                                      const void* /*riservato*/, int flagPosizione) {
    const int azienda = pds::intero(ditta, pds::ditte::DT_DITTA);
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", azienda);
    isam::ArchivioAperto buste(percorso, 'r', 'm');
    if (!buste) return;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int posizione = pds::intero(busta, bu::BU_POSIZIONE_INPS);
    const Dec contrattuali = pds::dec(anagrafica, pds::dip::DIP_ORE_TEMPO_PIENO);
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    const std::span<char> record(r);
    std::vector<char> qualifica(DIMENSIONE_RECORD, '\0');
    std::vector<char> nuovoConguaglio(DIMENSIONE_RECORD, '\0');
    Dec ore, oreContrattuali;
    for (int i = 0; i < MESI_MEDIA; ++i) {
        int m = mese - MESI_MEDIA + i, a = anno;
        if (m < 1) {
            m += 12;
            --a;
        }
        Dec oreMese;
        std::fill(r.begin(), r.end(), '\0');
        pds::setLettera(r.data(), bu::BU_TIPO, 'B');
        pds::setIntero(r.data(), bu::BU_ANNO, a);
        pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
        pds::setIntero(r.data(), bu::BU_MESE, m);
        for (int rc = buste.leggiDaChiave(record); rc == 0; rc = buste.leggiSuccessivo(record)) {
            if (pds::lettera(r.data(), bu::BU_TIPO) != 'B' ||
                pds::intero(r.data(), bu::BU_ANNO) != a ||
                pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente ||
                pds::intero(r.data(), bu::BU_MESE) != m)
                break;
            if (pds::lettera(r.data(), bu::BU_GENERE) != 'B') continue;
            if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(r.data(), bu::BU_QUALIFICA), 0, '2',
                                                    "/usr/pag/base/tabqu", qualifica.data(),
                                                    0) != 1)
                continue;
            if (fnTipoSogliaDimensionale(azienda, r.data(), flagPosizione, posizione,
                                         qualifica.data()) == NON_CONTATA)
                continue;
            if (labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(
                    r.data(), nuovoConguaglio.data(), labor::files::MODO_LEGGI, azienda, 0) != 0 ||
                fnIsContribuzioneIntermittente(
                    pds::posto(nuovoConguaglio.data(), ab::AB_TIPO_CONTRIBUZIONE)) == 0)
                continue;
            if (pds::lettera(ditta, pds::ditte::DT_ORE_INTERMITTENTI_DA_PRESENZE) == 'S')
                oreMese = oreLavorateBusta(ditta, r.data(), azienda);
            else
                oreMese += oreLavorateBusta(ditta, r.data(), azienda);
        }
        if (oreMese.zero()) continue;
        // A month weighs at most one worker.
        ore += std::min(oreMese, contrattuali);
        oreContrattuali += contrattuali;
    }
    if (ore.zero()) return;
    const Dec media = Dec::dividi(ore, oreContrattuali).arrotondato(2);
    (Dec::carica(risultato, 7) + media).salva(risultato, 7);
}

}  // namespace kal::payslip
