#include "filing_engine/company_items/ripartizione_sgravio_solidarieta.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/exemptions/tele_da_ac.hpp"
#include "filing_engine/posting/lati_tele_ril.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/voci_tele_rv_nc.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace da = pds::tele_da;
namespace dp = pds::dip;
namespace mt = pds::mtele;
namespace ril = pds::tele_ril;
namespace lf = labor::files;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LD = 7;
// The incentive group of the South decontribution among the worker's items.
constexpr int GRUPPO_DECONTRIBUZIONE_SUD = 3;
// The amounts of the worker's tele_p record that are contributions.
constexpr const pds::Campo* TP_CONTRIBUTI[] = {
    &pds::tele_p::TP_CONTRIBUTO, &pds::tele_p::TP_CONTRIBUTO_2, &pds::tele_p::TP_CONTRIBUTO_3,
    &pds::tele_p::TP_CONTRIBUTO_4};
// The detail amounts of the company item that the accumulator fills, and the maximum.
constexpr const pds::Campo* DETTAGLIO[] = {&da::TDADETCONTOT, &da::TDADETCONDIP, &da::TDADETCONFS,
                                           &da::TDADETCONADD, &da::TDADETALTINC};

Dec percentuale(Dec valore, Dec aliquota) {
    return Dec::dividi(valore * aliquota, Dec::daIntero(100));
}

void aggiungi(char* accumulatore, const pds::Campo& campo, Dec importo) {
    pds::setDec(accumulatore, campo, pds::dec(accumulatore, campo) + importo);
}

// The payslips of one worker record that count for the month: base or additional payslips of
// the record's position that belong to it and have other data.
struct BusteRecord {
    const char* parametri;
    int azienda;
    const char* denuncia;
    std::vector<std::vector<char>> buste;
    std::vector<Dec> altriContributi;
};

int raccogliBusta(char* busta, void* dati) {
    auto& c = *static_cast<BusteRecord*>(dati);
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, '\0');
    if (fnLeggiPosizioneINPS_Busta(c.azienda, busta, posizione.data()) != 1) return 1;
    if (std::memcmp(pds::posto(posizione.data(), pds::inps::IN_CODICE),
                    pds::posto(c.denuncia, mt::MT_POSIZIONE), pds::inps::IN_CODICE.lunghezza) != 0)
        return 1;
    std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0'), altri(LUNGHEZZA_RECORD, '\0');
    const bool conConguaglio =
        lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI, 0) == 0;
    if (fnIsBustaAltroRapportoDenuncia(c.parametri, nullptr, c.denuncia, busta,
                                       conConguaglio ? conguaglio.data() : nullptr,
                                       posizione.data()) != 0)
        return 1;
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) != 0) return 1;
    c.buste.emplace_back(busta, busta + LUNGHEZZA_RECORD);
    c.altriContributi.push_back(pds::dec(altri.data(), pds::abuste::AB_CONTRIBUTI_LAVORATORE));
    return 1;
}

// What one worker record of the month brings to the accumulator.
void accumulaRecord(const char* parametri, int azienda, int dipendente, const char* dc,
                    char* accumulatore) {
    std::vector<char> teleR(LUNGHEZZA_RECORD, '\0'), teleP(LUNGHEZZA_RECORD, '\0');
    if (fnEsisteRecordTeleR_R(azienda, dc, teleR.data()) != 1 ||
        fnEsisteRecordTeleP(azienda, dc, teleP.data()) != 1)
        return;
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    BusteRecord c{parametri, azienda, dc, {}, {}};
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", azienda);
    lf::fnLAVFunzioneStandardLetturaBusteExW32(percorso, anno, mese, dipendente, "AB", 0, mese, ' ',
                                               0, 0, raccogliBusta, &c);
    if (c.buste.empty()) return;

    // The record's contributions and decontribution, once.
    const char* posizione = pds::posto(dc, mt::MT_POSIZIONE);
    const char* lavoratore = pds::posto(dc, mt::MT_LAVORATORE);
    const int progressivo = pds::intero(dc, mt::MT_PROGRESSIVO);
    Dec contributi = pds::dec(teleR.data(), pds::tele_r::TR_CONTRIBUTO);
    for (const pds::Campo* campo : TP_CONTRIBUTI)
        contributi += pds::dec(teleP.data(), *campo);
    char importo[LD];
    Dec{}.salva(importo, LD);
    fnTotaleVociTeleRV_NC(
        azienda, anno, mese, posizione, lavoratore, progressivo,
        static_cast<int>(pds::intero(teleR.data(), pds::tele_r::TR_PROGRESSIVO_2)), importo);
    contributi += Dec::carica(importo, LD);
    aggiungi(accumulatore, da::TDADETCONTOT, contributi);
    Dec{}.salva(importo, LD);
    fnCercaCodiceIncentivoGruppo(azienda, anno, mese, lavoratore, progressivo, importo, nullptr,
                                 GRUPPO_DECONTRIBUZIONE_SUD);
    aggiungi(accumulatore, da::TDADETALTINC, Dec::carica(importo, LD));

    // Per payslip: the excluded contributions, the other data's employee contributions and, from
    // the payslip that carries the month's contribution base, the employee share.
    bool conBase = false;
    for (const auto& b : c.buste)
        if (pds::lettera(b.data(), bu::BU_GENERE) == 'B') conBase = true;
    bool basePresa = false;
    const Dec aliquotaLavoratore = pds::dec(teleR.data(), pds::tele_r::TR_IMPONIBILE);
    for (std::size_t i = 0; i < c.buste.size(); ++i) {
        const char* b = c.buste[i].data();
        const Dec imponibile = pds::dec(b, bu::BU_IMPONIBILE_CONTRIBUTI);
        if (!imponibile.zero()) {
            std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0'),
                qualifica(LUNGHEZZA_RECORD_QUALIFICA, '\0');
            const bool conConguaglio = lf::fnLAVAccessoDatiNuovoConguaglioW32(
                                           b, conguaglio.data(), lf::MODO_LEGGI, 0) == 0;
            if (fnPreparaDatiQualifica(b, conConguaglio ? conguaglio.data() : nullptr,
                                       qualifica.data()) == 1)
                aggiungi(accumulatore, da::TDADETCONADD,
                         percentuale(imponibile,
                                     pds::dec(qualifica.data(), pds::tabqu::TQ_ALIQUOTA_ESCLUSA)));
        }
        const bool base = pds::lettera(b, bu::BU_GENERE) == 'B';
        if ((base && !basePresa) || (!base && !conBase))
            aggiungi(accumulatore, da::TDADETCONDIP,
                     percentuale(pds::dec(b, bu::BU_ALIQUOTA), aliquotaLavoratore));
        if (base) basePresa = true;
        aggiungi(accumulatore, da::TDADETCONDIP, c.altriContributi[i]);
    }
}

// Step 1: the accumulator over the employee masters of the declaration year.
int accumula(const char* parametri, const char* denuncia, char* accumulatore) {
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dip", azienda);
    isam::ArchivioAperto dip(percorso, 'r', 'm');
    if (!dip) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dip.errore(), percorso);
        return -1;
    }
    std::vector<char> d(static_cast<std::size_t>(std::max(dip.lunghezzaRecord(), LUNGHEZZA_RECORD)),
                        '\0');
    std::vector<char> dc(LUNGHEZZA_RECORD, '\0');
    const char* posizione = pds::posto(denuncia, mt::MT_POSIZIONE);
    for (int rc = dip.leggiPrimo(d); rc == 0; rc = dip.leggiSuccessivo(d)) {
        if (pds::lettera(d.data(), dp::DIP_TIPO) != 'A' ||
            pds::intero(d.data(), dp::DIP_ANNO) != anno)
            continue;
        const char* lavoratore = pds::posto(d.data(), dp::DIP_CODICE_LAVORATORE);
        for (int progressivo = 1; fnCercaRecordMteleDC(azienda, anno, mese, posizione, lavoratore,
                                                       progressivo, dc.data()) == 1;
             ++progressivo) {
            if (pds::lettera(dc.data(), mt::MT_OPZIONE_N) == 'S') continue;
            accumulaRecord(parametri, azienda, pds::intero(d.data(), dp::DIP_NUMERO), dc.data(),
                           accumulatore);
        }
    }
    return 0;
}

// 1 when the reconciliation record's position number is the company-declaration record's
// position, or names no position of the company.
bool posizioneDellaDenuncia(int azienda, const char* record, const char* posizione) {
    const int numero = pds::intero(record, ril::RIL_NUMERO_POSIZIONE);
    std::vector<char> p(LUNGHEZZA_POSIZIONE_INPS, '\0');
    pds::setTesto(p.data(), pds::inps::IN_TIPO, "A");
    pds::setIntero(p.data(), pds::inps::IN_DITTA, azienda);
    pds::setIntero(p.data(), pds::inps::IN_NUMERO, numero);
    isam::ArchivioAperto inps("/usr/pag/base/inps", 'r', 'm');
    if (!inps || inps.leggiDaChiave(p) != 0 || pds::lettera(p.data(), pds::inps::IN_TIPO) != 'A' ||
        pds::intero(p.data(), pds::inps::IN_DITTA) != azienda ||
        pds::intero(p.data(), pds::inps::IN_NUMERO) != numero)
        return true;
    return std::memcmp(pds::posto(p.data(), pds::inps::IN_CODICE), posizione,
                       pds::inps::IN_CODICE.lunghezza) == 0;
}

// Step 3: the relief credits of the month brought down to the maximum.
int riduciCrediti(int azienda, int anno, int mese, const char* posizione, const char* codice,
                  Dec totale, Dec massimo) {
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "tele_ril"), 'u', 'm');
    if (!archivio || archivio.lunghezzaRecord() != ril::tracciato.lunghezza) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), "tele_ril");
        return -1;
    }
    Dec assegnato;
    for (auto& record : fnRecordMeseTeleRil(archivio, anno, mese, 0)) {
        char* r = record.data();
        if (!posizioneDellaDenuncia(azienda, r, posizione)) continue;
        bool cambiato = false;
        for (int i = 0; i < ril::RIL_CODICE.ripetizioni; ++i) {
            if (std::memcmp(pds::posto(r, ril::RIL_CODICE, i), codice, 4) != 0) continue;
            Dec nuovo =
                arrotondatoValuta(Dec::dividi(pds::dec(r, ril::RIL_IMPORTO, i) * massimo, totale));
            const Dec resto = massimo - (assegnato + nuovo);
            const Dec distanza = resto.segno() < 0 ? Dec{} - resto : resto;
            if (!resto.zero() && distanza < Dec::daIntero(1)) nuovo = massimo - assegnato;
            assegnato += nuovo;
            pds::setDec(r, ril::RIL_IMPORTO, nuovo, i);
            cambiato = true;
        }
        if (cambiato && fnScriviRecord(archivio.handle(), r, "tele_ril") != 0) return -1;
    }
    return 0;
}

}  // namespace

void fnCalcolaMassimoSgravio(const char* accumulatore, char* massimo) {
    Dec m = pds::dec(accumulatore, da::TDADETCONTOT) - pds::dec(accumulatore, da::TDADETCONDIP) -
            pds::dec(accumulatore, da::TDADETCONADD) - pds::dec(accumulatore, da::TDADETALTINC);
    if (m.segno() < 0) m = Dec{};
    m.salva(massimo, LD);
}

int fnRipartisciSgravioSolidarieta(const char* parametri, const char* denuncia,
                                   const char* codiceSgravio, const char* totaleSgravio) {
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const char* posizione = pds::posto(denuncia, mt::MT_POSIZIONE);
    std::vector<char> accumulatore(LUNGHEZZA_RECORD, '\0');
    for (const pds::Campo* campo : DETTAGLIO)
        pds::setDec(accumulatore.data(), *campo, Dec{});
    if (accumula(parametri, denuncia, accumulatore.data()) != 0) return -1;

    for (const pds::Campo* campo :
         {&da::TDADETCONTOT, &da::TDADETCONDIP, &da::TDADETCONADD, &da::TDADETALTINC})
        pds::setDec(accumulatore.data(), *campo,
                    arrotondatoValuta(pds::dec(accumulatore.data(), *campo)));
    char campoMassimo[LD];
    fnCalcolaMassimoSgravio(accumulatore.data(), campoMassimo);
    const Dec massimo = arrotondatoValuta(Dec::carica(campoMassimo, LD));

    const Dec totale = Dec::carica(totaleSgravio, LD);
    if (totale > massimo &&
        riduciCrediti(azienda, anno, mese, posizione, codiceSgravio, totale, massimo) != 0)
        return -1;

    std::vector<char> voce(LUNGHEZZA_RECORD, '\0');
    if (fnCercaTeleDA_AC(azienda, anno, mese, posizione, codiceSgravio, voce.data()) == 1) {
        for (const pds::Campo* campo : DETTAGLIO)
            pds::setDec(voce.data(), *campo, pds::dec(accumulatore.data(), *campo));
        pds::setDec(voce.data(), da::TDADETMISCOMP, massimo);
        if (fnScriviTeleDA_AC(azienda, voce.data()) != 0) return -1;
    }
    return 0;
}

}  // namespace kal::filing
