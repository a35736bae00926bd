#include "filing_engine/employees/contributi_periodo_riferimento.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/employees/sgravi.hpp"
#include "filing_engine/employees/variazioni_periodi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/ricerca_record_mese.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace rb = pds::rbuste;
namespace tr = pds::tele_r;
namespace dp = pds::dip;
namespace ab = pds::abuste;
namespace cb = pds::cbuste;
namespace ca = pds::causa;
namespace fp = pds::feper;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;

// Survey element of the employer INPS contributions.
constexpr int ELEMENTO_CONTRIBUTI_INPS = 2;
constexpr int ELEMENTI_SURVEY = 22;

// Pay items of a payslip.
constexpr int VOCI = 40;

// A copy of a whole record image of `lunghezza` bytes.
std::vector<char> copiaRecord(const char* record, std::size_t lunghezza) {
    return {record, record + lunghezza};
}

core::Dec percento(core::Dec valore, core::Dec aliquota) {
    return core::Dec::dividi(valore * aliquota, core::Dec::daIntero(100));
}

bool classeFerieCorrente(const char* classe) {
    for (const char* c : {"FERCOG", "FERCOH", "ALTCOG", "ALTCOH", "PERCOH"})
        if (std::memcmp(classe, c, 6) == 0) return true;
    return false;
}

// The payslip's pay without the current-year leave items, and those items (each rounded to the
// currency, as the leave total of the declaration is).
void retribuzioneEFerie(const char* busta, core::Dec& base, core::Dec& ferie) {
    std::vector<char> voci(LUNGHEZZA_RECORD, 0);
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, voci.data(), labor::files::MODO_LEGGI, 0) !=
        0)
        return;
    std::vector<char> causa(LUNGHEZZA_RECORD, 0);
    for (int i = 0; i < VOCI; ++i) {
        const int codice = pds::intero(voci.data(), cb::CB_CODICE, i);
        if (codice < 1) break;
        if (fnLeggiCausa(codice, causa.data()) != 1) continue;
        if (!classeFerieCorrente(pds::posto(causa.data(), ca::CA_CLASSE)))
            base += pds::dec(voci.data(), cb::CB_IMPORTO, i);
    }
    char totale[LUNGHEZZA_DECIMALE] = {};
    fnSommaCausaliFeriePermessi(voci.data(), totale);
    ferie = core::Dec::carica(totale, LUNGHEZZA_DECIMALE);
}

// The rate of the payslip that accrued the leave: its employer contributions (net of the
// solidarity base and of the additional contribution, and of the share of its current-year
// leave) over its pay without that leave, plus its employee rate.
core::Dec aliquotaBusta(const char* busta) {
    core::Dec base, ferie;
    retribuzioneEFerie(busta, base, ferie);
    core::Dec contributi;
    std::vector<char> r(LUNGHEZZA_RECORD, 0);
    if (labor::files::fnLAVAccessoDatiArchivioRBusteW32(busta, r.data(), labor::files::MODO_LEGGI,
                                                        0) == 0)
        for (int i = 0; i < ELEMENTI_SURVEY; ++i)
            if (pds::intero(r.data(), rb::RB_CODICE_ELEMENTO, i) == ELEMENTO_CONTRIBUTI_INPS) {
                contributi = pds::dec(r.data(), rb::RB_IMPORTO_ELEMENTO, i);
                break;
            }
    contributi -= pds::dec(busta, bu::BU_BASE_SOLIDARIETA);
    std::vector<char> nc(LUNGHEZZA_RECORD, 0);
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), labor::files::MODO_LEGGI,
                                                         0) == 0)
        contributi +=
            pds::dec(nc.data(), ab::AB_NC_RIMBORSO) - pds::dec(nc.data(), ab::AB_NC_IMPORTO_1);
    const core::Dec aliquotaLavoratore = pds::dec(busta, bu::BU_ALIQUOTA);
    if (!ferie.zero()) contributi -= percento(ferie, aliquotaLavoratore);
    // A payslip without pay of its own has no employer rate to give.
    core::Dec aliquota;
    if (!base.zero())
        aliquota = core::Dec::dividi(contributi * core::Dec::daIntero(100), base).arrotondato(2);
    return aliquota + aliquotaLavoratore;
}

// The further rates of the period's worker record, when the worker's declaration record of that
// month matches the payslip.
core::Dec aliquotaDichiarata(const char* parametri, const char* dipendente, const char* rapporto,
                             const char* busta) {
    const int azienda = aziendaParametri(parametri);
    std::vector<char> dc(LUNGHEZZA_RECORD, ' ');
    if (fnCercaRecordMteleDC(azienda, pds::intero(busta, bu::BU_ANNO),
                             pds::intero(busta, bu::BU_MESE), nullptr,
                             pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE), 1, dc.data()) != 1)
        return {};
    if (fnQualificaContribuzioneDiversa(dc.data(), rapporto, busta, parametri) != 0) return {};
    std::vector<char> teleR(LUNGHEZZA_RECORD, ' ');
    if (fnEsisteRecordTeleR_R(azienda, dc.data(), teleR.data()) != 1) return {};
    return pds::dec(teleR.data(), tr::TR_ALIQUOTA_ENTE_SPETTACOLO) +
           pds::dec(teleR.data(), tr::TR_IMPORTO_ULTERIORE_BUSTA);
}

// Without the accruing payslip: the rate of the employee's qualification in the period less its
// relief, worked out on a payslip of kind 'L' built for the period.
core::Dec aliquotaQualifica(const char* parametri, const char* recordAzienda,
                            const char* dipendente, const char* rapporto, int anno, int mese,
                            int numeroDipendente) {
    std::vector<char> dip = copiaRecord(dipendente, LUNGHEZZA_RECORD);
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(dip.data(), anno, numeroDipendente,
                                                          labor::files::MODO_LEGGI, 0) != 0)
        dip = copiaRecord(dipendente, LUNGHEZZA_RECORD);
    std::vector<char> sup = copiaRecord(rapporto, LUNGHEZZA_RECORD);
    if (labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(sup.data(), anno, numeroDipendente,
                                                                 labor::files::MODO_LEGGI, 0) != 0)
        sup = copiaRecord(rapporto, LUNGHEZZA_RECORD);

    std::vector<char> busta(LUNGHEZZA_RECORD, 0);
    pds::setLettera(busta, bu::BU_TIPO, 'B');
    pds::setIntero(busta.data(), bu::BU_ANNO, anno);
    pds::setIntero(busta.data(), bu::BU_DIPENDENTE, numeroDipendente);
    pds::setIntero(busta.data(), bu::BU_MESE, mese);
    pds::setLettera(busta, bu::BU_GENERE, 'L');
    pds::setIntero(busta.data(), bu::BU_QUALIFICA_CIL, pds::intero(dip.data(), dp::DIP_QUALIFICA));
    // The qualification in the version of the first day of the period.
    pds::setData(busta.data(), bu::BU_DATA_CIL, core::numeroGiorno(anno, mese, 1));
    *pds::posto(busta.data(), bu::BU_SGRAVIO_L) =
        *pds::posto(dip.data(), dp::DIP_STAGIONALE) == 'S'          ? 'S'
        : *pds::posto(dip.data(), dp::DIP_TEMPO_DETERMINATO) == 'S' ? 'D'
                                                                    : 'I';
    pds::setDec(busta.data(), bu::BU_IMPORTO_L, core::Dec{});

    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, 0);
    if (fnPreparaDatiQualifica(busta.data(), nullptr, qualifica.data()) != 1) return {};
    char primo[LUNGHEZZA_DECIMALE] = {};
    char sgravio[LUNGHEZZA_DECIMALE] = {};
    sbImportiRiferimentoTFR(parametri, recordAzienda, sup.data(), busta.data(), qualifica.data(),
                            primo, nullptr);
    sbCalcolaSgravi(parametri, recordAzienda, dip.data(), sup.data(), busta.data(),
                    qualifica.data(), sgravio);
    return core::Dec::carica(primo, LUNGHEZZA_DECIMALE) -
           core::Dec::carica(sgravio, LUNGHEZZA_DECIMALE);
}

}  // namespace

void fnContributiPeriodoRiferimento(const char* parametri, const char* recordAzienda,
                                    const char* dipendente, const char* rapporto, const char* libro,
                                    int slot, const char* importo, char* risultato) {
    const int anno = pds::intero(libro, fp::FP_ANNO_AGGIORNAMENTO, slot);
    const int mese = pds::intero(libro, fp::FP_MESE_AGGIORNAMENTO, slot);
    const int numeroDipendente = pds::intero(libro, fp::FP_DIPENDENTE);
    std::vector<char> busta(LUNGHEZZA_RECORD, 0);
    bool trovata = false;
    {
        isam::ArchivioAperto buste("buste", 'r', 'm');
        if (!buste) return;
        busta.resize(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
        pds::setLettera(busta, bu::BU_TIPO, 'B');
        pds::setIntero(busta.data(), bu::BU_ANNO, anno);
        pds::setIntero(busta.data(), bu::BU_DIPENDENTE, numeroDipendente);
        pds::setIntero(busta.data(), bu::BU_MESE, mese);
        pds::setLettera(busta, bu::BU_GENERE, 'B');
        pds::setIntero(busta.data(), bu::BU_NUMERO,
                       pds::intero(libro, fp::FP_NUMERO_AGGIORNAMENTO, slot));
        trovata = buste.leggiEsatto(busta) == 0;
    }
    if (busta.size() < LUNGHEZZA_RECORD) busta.resize(LUNGHEZZA_RECORD, 0);

    const core::Dec aliquota =
        trovata ? aliquotaBusta(busta.data()) +
                      aliquotaDichiarata(parametri, dipendente, rapporto, busta.data())
                : aliquotaQualifica(parametri, recordAzienda, dipendente, rapporto, anno, mese,
                                    numeroDipendente);
    arrotondatoValuta(percento(core::Dec::carica(importo, LUNGHEZZA_DECIMALE), aliquota))
        .salva(risultato, LUNGHEZZA_DECIMALE);
}

}  // namespace kal::filing
