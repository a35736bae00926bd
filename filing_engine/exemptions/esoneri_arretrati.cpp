#include "filing_engine/exemptions/esoneri_arretrati.hpp"

#include <fmt/core.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace da = pds::dipa;
namespace mt = pds::mtele;
namespace rvv = pds::tele_rv_voce;
namespace tp = pds::tele_p;

constexpr int LD = 7;
constexpr int LUNGHEZZA_LAVORO_TELE_R = 4096;
constexpr int LAYOUT_VOCE = 36;

Dec importo(const char* r, const pds::Campo& campo, int ripetizione = 0) {
    return pds::dec(r, campo, ripetizione);
}

// The remaining allowance of the latest "KC" item of the code among the items of a worker record
// (position, worker code, its two integers) of a month; false when it has none.
bool restanteVoci(int azienda, int anno, int mese, const char* posizione, const char* lavoratore,
                  int primo, int secondo, const char* codice, Dec* restante) {
    const int fd = fnApriArchivioLavAzienda(azienda, "tele_rv", 'r', 'm');
    if (fd < 0) return false;
    std::vector<char> r(rvv::tracciato.lunghezza, '\0');
    std::memcpy(pds::posto(r.data(), rvv::RVV_TIPO), "KC", rvv::RVV_TIPO.lunghezza);
    pds::setIntero(r.data(), rvv::RVV_MESE, mese);
    pds::setIntero(r.data(), rvv::RVV_ANNO, anno);
    std::memcpy(pds::posto(r.data(), rvv::RVV_POSIZIONE), posizione, rvv::RVV_POSIZIONE.lunghezza);
    std::memcpy(pds::posto(r.data(), rvv::RVV_LAVORATORE), lavoratore,
                rvv::RVV_LAVORATORE.lunghezza);
    // The key up to the worker: kind, period, position and worker.
    constexpr int LUNGHEZZA_CHIAVE = rvv::RVV_LAVORATORE.fine();
    const std::vector<char> chiave(r.begin(), r.begin() + LUNGHEZZA_CHIAVE);
    bool trovata = false;
    for (int rc = isam::isamrg(fd, r.data(), 0);
         rc == 0 && std::memcmp(r.data(), chiave.data(), LUNGHEZZA_CHIAVE) == 0;
         rc = isam::isamrn(fd, r.data(), 0)) {
        if (pds::intero(r.data(), rvv::RVV_PROGRESSIVO) != primo ||
            pds::intero(r.data(), rvv::RVV_PROGRESSIVO_2) != secondo)
            continue;
        if (!pds::inizia(r.data(), rvv::RVV_CODICE,
                         std::string_view(codice, rvv::RVV_CODICE.lunghezza)))
            continue;
        trovata = true;
        *restante = importo(r.data(), rvv::RVV_61);
    }
    isam::isamcl(fd);
    return trovata;
}

void abbassa(Dec* limite, Dec valore) {
    if (valore < *limite) *limite = valore;
}

}  // namespace

void sbSommaImponibileEsonero(const char* mtele, const char* teleR, const char* teleP,
                              char* totale) {
    if (totale == nullptr || teleR == nullptr) return;
    Dec somma = Dec::carica(totale, LD) + importo(teleR, pds::tele_r::TR_IMPONIBILE);
    if (teleP != nullptr) {
        if (mtele != nullptr && fnIsTipoLavoratoreSportSpettacolo(mtele) != 0) {
            for (int i = 0; i < tp::TP_IMPONIBILE_SPETTACOLO.ripetizioni; ++i)
                somma += importo(teleP, tp::TP_IMPONIBILE_SPETTACOLO, i);
        } else {
            somma += importo(teleP, tp::TP_IMPONIBILE);
        }
    }
    somma.salva(totale, LD);
}

void fnMinimoResiduoEsonero(const char* parametri, const char* mtele, int mese, int anno,
                            const char* codice, char* limite) {
    if (parametri == nullptr || mtele == nullptr || codice == nullptr || limite == nullptr) return;
    const int azienda = aziendaParametri(parametri);
    const char* lavoratore = pds::posto(mtele, mt::MT_LAVORATORE);
    const int proprio = pds::intero(mtele, mt::MT_PROGRESSIVO);
    Dec minimo = Dec::carica(limite, LD);
    std::vector<char> record(mt::tracciato.lunghezza, '\0');
    Dec restante;
    int m = mese, a = anno;
    sbMeseAnnoPrecedente(m, a, &m, &a);
    while (a * 12 + m > 2023 * 12 + 8) {
        bool ultimoConCodice = false;
        for (int p = 1;
             fnCercaRecordMteleDC(azienda, a, m, nullptr, lavoratore, p, record.data()) == 1; ++p) {
            ultimoConCodice =
                restanteVoci(azienda, a, m, pds::posto(record.data(), mt::MT_POSIZIONE), lavoratore,
                             p, 1, codice, &restante);
            if (ultimoConCodice) abbassa(&minimo, restante);
        }
        if (ultimoConCodice) break;
        sbMeseAnnoPrecedente(m, a, &m, &a);
    }
    for (int p = 1;
         fnCercaRecordMteleDC(azienda, anno, mese, nullptr, lavoratore, p, record.data()) == 1;
         ++p) {
        if (p == proprio) continue;
        if (restanteVoci(azienda, anno, mese, pds::posto(record.data(), mt::MT_POSIZIONE),
                         lavoratore, p, 1, codice, &restante))
            abbassa(&minimo, restante);
    }
    if (restanteVoci(azienda, anno, mese, pds::posto(mtele, mt::MT_POSIZIONE), lavoratore, proprio,
                     1, codice, &restante))
        abbassa(&minimo, restante);
    minimo.salva(limite, LD);
}

int fnPostaEsoneroArretratoTeleRV(const char* parametri, const char* mtele, const char* teleR,
                                  const char* datiSupplementari, int mese, int anno, int modo) {
    if (parametri == nullptr || mtele == nullptr || teleR == nullptr ||
        datiSupplementari == nullptr)
        return 0;
    const int azienda = aziendaParametri(parametri);
    char totale[LD];
    Dec{}.salva(totale, LD);
    std::vector<char> teleP(tp::tracciato.lunghezza, '\0');
    if (modo == 1) {
        std::vector<char> record(mt::tracciato.lunghezza, '\0');
        std::vector<char> suoTeleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
        for (int p = 1;
             fnCercaRecordMteleDC(azienda, anno, mese, nullptr,
                                  pds::posto(mtele, mt::MT_LAVORATORE), p, record.data()) == 1;
             ++p) {
            if (fnAccessoRecordTeleR(azienda, record.data(), suoTeleR.data(),
                                     pds::testo(record.data(), mt::MT_TIPO)[1], ACCESSO_LEGGI) != 0)
                continue;
            const bool conTeleP =
                fnAccessoRecordTeleP(azienda, record.data(), teleP.data(),
                                     pds::testo(record.data(), mt::MT_TIPO)[1], ACCESSO_LEGGI) == 0;
            sbSommaImponibileEsonero(record.data(), suoTeleR.data(),
                                     conTeleP ? teleP.data() : nullptr, totale);
        }
    } else {
        const bool conTeleP =
            fnAccessoRecordTeleP(azienda, mtele, teleP.data(), pds::testo(mtele, mt::MT_TIPO)[1],
                                 ACCESSO_LEGGI) == 0;
        sbSommaImponibileEsonero(mtele, teleR, conTeleP ? teleP.data() : nullptr, totale);
    }
    const Dec base = Dec::carica(totale, LD);
    if (base.zero()) return 0;
    const int percentuale = fnTipoEsoneroDipendente(datiSupplementari) == 42 ? 60 : 20;
    char campo[LD];
    Dec::dividi(base * Dec::daIntero(percentuale), Dec::daIntero(100)).salva(campo, LD);
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, statoCalcolo().gestioneEuro);
    Dec valore = Dec::carica(campo, LD);
    if (valore.zero()) return 0;

    char limite[LD];
    static_assert(da::DA_IMPORTO_ANNUO.lunghezza == LD);
    std::memcpy(limite, pds::posto(datiSupplementari, da::DA_IMPORTO_ANNUO), LD);
    fnMinimoResiduoEsonero(parametri, mtele, mese, anno,
                           pds::posto(datiSupplementari, da::DA_CODICE_ESONERO), limite);
    const Dec tetto = Dec::carica(limite, LD);
    Dec restante;
    if (tetto < valore) {
        valore = tetto;
    } else {
        restante = tetto - valore;
    }
    if (valore.segno() <= 0) return 0;

    std::vector<char> voce(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(voce.data(), LUNGHEZZA_VOCE_INFORMATIVA,
                                                   LAYOUT_VOCE) != 0)
        return 0;
    char* v = voce.data();
    static_assert(rvv::RVV_CODICE.lunghezza == da::DA_CODICE_ESONERO.lunghezza);
    std::memcpy(pds::posto(v, rvv::RVV_CODICE),
                pds::posto(datiSupplementari, da::DA_CODICE_ESONERO), rvv::RVV_CODICE.lunghezza);
    const core::DataCivile assunzione =
        core::dataDaNumero(pds::data(datiSupplementari, da::DA_DATA_ASSUNZIONE));
    const std::string testo =
        fmt::format("{:04d}-{:02d}-{:02d}", assunzione.anno, assunzione.mese, assunzione.giorno);
    pds::setTesto(v, rvv::RVV_TESTO, testo);
    pds::setIntero(v, rvv::RVV_MESE_RIFERIMENTO, mese);
    pds::setIntero(v, rvv::RVV_ANNO_RIFERIMENTO, anno);
    if (modo == 1) pds::setDec(v, rvv::RVV_IMPORTO_1, base);
    pds::setDec(v, rvv::RVV_IMPORTO, valore);
    pds::setDec(v, rvv::RVV_61, restante);
    const int esito = fnAggiornaVoceTeleRV(parametri, v, teleR);
    if (esito > 0)
        fnAggiornaRilSal(parametri, pds::posto(v, rvv::RVV_CODICE), pds::posto(v, rvv::RVV_IMPORTO),
                         mtele);
    return esito;
}

}  // namespace kal::filing
