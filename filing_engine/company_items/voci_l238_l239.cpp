#include "filing_engine/company_items/voci_l238_l239.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/company_items/totali_codice_aziendale.hpp"
#include "filing_engine/exemptions/base_contributiva_dipendente.hpp"
#include "filing_engine/exemptions/posta_codice_esonero.hpp"
#include "filing_engine/exemptions/tele_da_ac.hpp"
#include "filing_engine/posting/aggiorna_file_ril_sal.hpp"
#include "filing_engine/posting/anagrafica_dipendente.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/esclusioni_tele_ril.hpp"
#include "filing_engine/posting/incentivo_dichiarato.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_DEC = 7;

// Position record.
namespace in = pds::inps;

// Totals record of the item (the exemption detail of a company item "AC"): the four
// contribution amounts, the amounts rounded with them and the amounts copied to the item.
namespace da = pds::tele_da;
constexpr const pds::Campo* TC_IMPONIBILI[] = {&da::TDADETCONTOT, &da::TDADETCONDIP,
                                               &da::TDADETCONFS, &da::TDADETCONADD};
constexpr const pds::Campo* TC_ARROTONDATI[] = {&da::TDADETCONINAIL, &da::TDADETMISCOMP,
                                                &da::TDADETALTINC};
constexpr const pds::Campo* TC_COPIATI[] = {
    &da::TDADETCONINAIL, &da::TDADETMISCOMP, &da::TDADETALTINC,  &da::TDADETESOTEOORI,
    &da::TDADETESOUTI,   &da::TDADETESORES,  &da::TDADETESOUTINO};

int periodo(int anno, int mese) {
    return anno * 12 + (mese - 1);
}

void arrotonda(char* campo) {
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, statoCalcolo().gestioneEuro);
}

bool arretratiPieni(const char* p) {
    return pds::intero(p, in::IN_MESE_ARRETRATI) != 0 && pds::intero(p, in::IN_ANNO_ARRETRATI) != 0;
}

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_GRANDE = 4096;
constexpr int CODICE_TABELLA_POSIZIONI = 65;
constexpr int TOTALI_TIPO_RICONCILIAZIONE = 255;
constexpr int LAYOUT_TOTALI = 12;

namespace mt = pds::mtele;
namespace dp = pds::dip;

bool codiceUguale(const char* a, const char* b) {
    return std::memcmp(a, b, 4) == 0;
}

// 1 when the DM10 record of `codice` exists and does not let incentives go together with it.
bool nonCumulabile(const char* codice) {
    VoceDM10 voce{};
    std::memcpy(voce.Codice, codice, 4);
    return fnLeggiTabellaCodiceDM10(&voce, voce.RecordCodice) == 1 &&
           *pds::posto(voce.RecordCodice, pds::codm10::CDM_CUMULO_INCENTIVO) != 'X';
}

// The worker has a declaration record "DC" of the period in the position.
bool haRecordDenuncia(int azienda, int anno, int mese, const char* posizione,
                      const char* lavoratore) {
    isam::ArchivioAperto mt(percorsoArchivioLav(azienda, "mtele"), 'r', 'm');
    if (!mt) return false;
    std::vector<char> r(static_cast<std::size_t>(std::max(mt.lunghezzaRecord(), LUNGHEZZA_RECORD)),
                        '\0');
    const std::span<char> letto(r.data(), static_cast<std::size_t>(mt.lunghezzaRecord()));
    pds::setTesto(r.data(), mt::MT_TIPO, "DC");
    pds::setIntero(r.data(), mt::MT_MESE, mese);
    pds::setIntero(r.data(), mt::MT_ANNO, anno);
    std::memcpy(pds::posto(r.data(), mt::MT_POSIZIONE), posizione, mt::MT_POSIZIONE.lunghezza);
    std::memcpy(pds::posto(r.data(), mt::MT_LAVORATORE), lavoratore, mt::MT_LAVORATORE.lunghezza);
    pds::setIntero(r.data(), mt::MT_PROGRESSIVO, 0);
    return mt.leggiDaChiave(letto) == 0 && pds::testo(r.data(), mt::MT_TIPO) == "DC" &&
           pds::intero(r.data(), mt::MT_ANNO) == anno &&
           pds::intero(r.data(), mt::MT_MESE) == mese &&
           std::memcmp(pds::posto(r.data(), mt::MT_POSIZIONE), posizione,
                       mt::MT_POSIZIONE.lunghezza) == 0 &&
           std::memcmp(pds::posto(r.data(), mt::MT_LAVORATORE), lavoratore,
                       mt::MT_LAVORATORE.lunghezza) == 0;
}

// Workers of classes 3 and 5 with a hiring incentive that does not go together with L238.
bool incentivoEscluso(const char* rapporto, const char* dati) {
    const char classe = *pds::posto(rapporto, dp::DIP_CLASSE_LAVORATORE);
    if (classe != '3' && classe != '5') return false;
    const char* incentivo = pds::posto(dati, pds::dipa::DA_CODICE_ESONERO);
    for (const char* c : {"GI36", "GI48", "EG36", "EG48", "ESCA", "ESWB"})
        if (codiceUguale(incentivo, c)) return nonCumulabile("L238");
    return false;
}

}  // namespace

int fnPeriodoInFinestraPosizione(const char* posizione, int mese, int anno) {
    const int mi = pds::intero(posizione, in::IN_MESE_INIZIO_FINESTRA),
              ai = pds::intero(posizione, in::IN_ANNO_INIZIO_FINESTRA);
    const int mf = pds::intero(posizione, in::IN_MESE_FINE_FINESTRA),
              af = pds::intero(posizione, in::IN_ANNO_FINE_FINESTRA);
    if (mi == 0 || ai == 0 || mf == 0 || af == 0) return 0;
    const int p = periodo(anno, mese);
    return p >= periodo(ai, mi) && p <= periodo(af, mf) ? 1 : 0;
}

int fnPeriodoInizioFinestraConArretrati(const char* posizione, int mese, int anno) {
    const int mi = pds::intero(posizione, in::IN_MESE_INIZIO_FINESTRA),
              ai = pds::intero(posizione, in::IN_ANNO_INIZIO_FINESTRA);
    if (mi != mese || ai != anno || !arretratiPieni(posizione)) return 0;
    return periodo(pds::intero(posizione, in::IN_ANNO_ARRETRATI),
                   pds::intero(posizione, in::IN_MESE_ARRETRATI)) < periodo(ai, mi)
               ? 1
               : 0;
}

std::vector<std::pair<int, int>> fnMesiArretratiPosizione(const char* posizione) {
    std::vector<std::pair<int, int>> mesi;
    const int mi = pds::intero(posizione, in::IN_MESE_INIZIO_FINESTRA),
              ai = pds::intero(posizione, in::IN_ANNO_INIZIO_FINESTRA);
    if (fnPeriodoInizioFinestraConArretrati(posizione, mi, ai) == 0) return mesi;
    const int ma = pds::intero(posizione, in::IN_MESE_ARRETRATI),
              aa = pds::intero(posizione, in::IN_ANNO_ARRETRATI);
    for (int anno = aa; anno <= ai; ++anno) {
        const int da = anno == aa ? ma : 1;
        const int a = anno == ai ? mi - 1 : 12;
        for (int mese = da; mese <= a; ++mese)
            mesi.emplace_back(anno, mese);
    }
    return mesi;
}

void sbQuotaMensilePosizione(const char* posizione, char* risultato) {
    Dec::daIntero(0).salva(risultato, LUNGHEZZA_DEC);
    const Dec importo = pds::dec(posizione, in::IN_26);
    const int ma = pds::intero(posizione, in::IN_MESE_ARRETRATI),
              aa = pds::intero(posizione, in::IN_ANNO_ARRETRATI);
    const int mf = pds::intero(posizione, in::IN_MESE_FINE_FINESTRA),
              af = pds::intero(posizione, in::IN_ANNO_FINE_FINESTRA);
    if (importo.zero() || ma == 0 || aa == 0 || mf == 0 || af == 0) return;
    const int mesi = periodo(af, mf) - periodo(aa, ma) + 1;
    if (mesi <= 0) return;
    Dec::dividi(importo, Dec::daIntero(mesi)).salva(risultato, LUNGHEZZA_DEC);
    arrotonda(risultato);
}

int fnQuotaTotaliCodicePosizione(char* totali, const char* posizione, char* quota) {
    sbArrotondaTotaliCodice(totali);
    char campo[LUNGHEZZA_DEC];
    sbBaseTotaliCodice(totali, campo);
    const Dec base = Dec::carica(campo, LUNGHEZZA_DEC);
    Dec valore;
    if (!base.zero()) {
        sbQuotaMensilePosizione(posizione, campo);
        valore = Dec::carica(campo, LUNGHEZZA_DEC);
        if (pds::testo(posizione, in::IN_LIMITE_UNO_PER_CENTO) == "S") {
            // The cap is taken to the cent below: rounded up it would let the quota pass 1 %.
            const Dec limite =
                Dec::daScalato(core::dividiArrotondando(base.scalato(), 100,
                                                        core::ModoArrotondamento::Difetto))
                    .arrotondato(2, core::ModoArrotondamento::Difetto);
            pds::setDec(totali, da::TDADETESOUTINO, limite);
            if (valore > limite) valore = limite;
        }
        if (valore > base) valore = base;
    }
    pds::setDec(totali, da::TDADETESOUTI, valore);
    valore.salva(quota, LUNGHEZZA_DEC);
    return base.zero() ? 0 : 1;
}

void sbArrotondaTotaliCodice(char* totali) {
    for (const pds::Campo* campo : TC_IMPONIBILI)
        arrotonda(pds::posto(totali, *campo));
    for (const pds::Campo* campo : TC_ARROTONDATI)
        arrotonda(pds::posto(totali, *campo));
}

void sbCopiaTotaliCodice(const char* totali, char* record) {
    for (const pds::Campo* campo : TC_IMPONIBILI)
        pds::copia(record, totali, *campo);
    for (const pds::Campo* campo : TC_COPIATI)
        pds::copia(record, totali, *campo);
}

int fnEsclusoDaCodiceArretrati(int azienda, const char* denuncia, const char* dipendente,
                               int indice, const char* datiSupplementari, const char* codice) {
    if (!codiceUguale(pds::posto(datiSupplementari, pds::dipa::DA_CODICE_ESONERO), "RIOC") ||
        !nonCumulabile(codice))
        return 0;
    return fnTotaleVociTeleRV(azienda, pds::intero(denuncia, mt::MT_ANNO),
                              pds::intero(denuncia, mt::MT_MESE), nullptr,
                              pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE), indice, -1, "RIOC",
                              0, 0, nullptr) > 0
               ? 1
               : 0;
}

int fnPostaTotaliCodicePosizione(const char* parametri, const char* denuncia, char* totali,
                                 const char* posizione, const char* codice, int lavoratori) {
    const int azienda = pds::intero(parametri, pds::parametri::PAR_AZIENDA);
    const int anno = pds::intero(denuncia, mt::MT_ANNO), mese = pds::intero(denuncia, mt::MT_MESE);
    const char* matricola = pds::posto(denuncia, mt::MT_POSIZIONE);
    char voce[5] = {};
    std::memcpy(voce, codice, 4);
    char quota[LUNGHEZZA_DEC];
    const int conBase = fnQuotaTotaliCodicePosizione(totali, posizione, quota);
    if (pds::dec(totali, da::TDADETESOUTI).zero()) {
        if (conBase == 0 && lavoratori == 0) return 0;
        return fnAggiornaRilSalBase(azienda, anno, mese, matricola, nullptr,
                                    TOTALI_TIPO_RICONCILIAZIONE, voce, quota, 0);
    }
    sbPostaCodiceEsonero(parametri, denuncia, voce, quota);
    fnAggiornaRilSalBase(azienda, anno, mese, matricola, nullptr, TOTALI_TIPO_RICONCILIAZIONE, voce,
                         quota, 0);
    std::vector<char> record(LUNGHEZZA_RECORD, '\0');
    const int trovato = fnCercaTeleDA_AC(azienda, anno, mese, matricola, voce, record.data());
    if (trovato < 1) return trovato;
    sbCopiaTotaliCodice(totali, record.data());
    return fnScriviTeleDA_AC(azienda, record.data());
}

int fnCalcolaCodiciL238_L239(const char* parametri, const char* azienda, char* denuncia,
                             uint32_t finestraProgresso) {
    const int numeroAzienda = pds::intero(parametri, pds::parametri::PAR_AZIENDA);
    const int anno = pds::intero(parametri, pds::parametri::PAR_ANNO),
              mese = pds::intero(parametri, pds::parametri::PAR_MESE);
    const char* matricola = pds::posto(denuncia, mt::MT_POSIZIONE);
    const int numeroPosizione = fnCercaPosizioneINPS_DaMatricola(numeroAzienda, matricola);
    if (numeroPosizione == 0) return 0;
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(numeroPosizione, numeroAzienda,
                                            CODICE_TABELLA_POSIZIONI, "/usr/pag/base/inps",
                                            posizione.data(), 1) != 1 ||
        fnPeriodoInFinestraPosizione(posizione.data(), mese, anno) == 0)
        return 0;

    std::vector<char> totaliL238(LUNGHEZZA_RECORD), totaliL239(LUNGHEZZA_RECORD);
    labor::svc4::fnLAVAzzeraBufferConLimiteW32(totaliL238.data(), LUNGHEZZA_RECORD, LAYOUT_TOTALI);
    labor::svc4::fnLAVAzzeraBufferConLimiteW32(totaliL239.data(), LUNGHEZZA_RECORD, LAYOUT_TOTALI);
    sbMostraProgresso(finestraProgresso, "Calcolo dipendenti per codice L238/L239...| |");
    int lavoratoriL238 = 0, lavoratoriL239 = 0;
    const std::vector<std::pair<int, int>> arretrati =
        fnPeriodoInizioFinestraConArretrati(posizione.data(), mese, anno) == 1
            ? fnMesiArretratiPosizione(posizione.data())
            : std::vector<std::pair<int, int>>{};

    const std::string nome = fmt::format("/usr/pag/{:04d}/dip", numeroAzienda);
    isam::ArchivioAperto dip(nome, 'r', 'm');
    if (!dip) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dip.errore(), nome);
    } else {
        std::vector<char> r(
            static_cast<std::size_t>(std::max(dip.lunghezzaRecord(), LUNGHEZZA_RECORD)), '\0');
        const std::span<char> letto(r.data(), static_cast<std::size_t>(dip.lunghezzaRecord()));
        pds::setTesto(r.data(), dp::DIP_TIPO, "A");
        pds::setIntero(r.data(), dp::DIP_ANNO, anno);
        std::vector<char> rapporto(LUNGHEZZA_RECORD), dipc(LUNGHEZZA_GRANDE),
            dati(LUNGHEZZA_GRANDE);
        for (int rc = dip.leggiDaChiave(letto);
             rc == 0 && pds::testo(r.data(), dp::DIP_TIPO) == "A";
             rc = dip.leggiSuccessivo(letto)) {
            if (pds::intero(r.data(), dp::DIP_ANNO) != anno) continue;
            if (fnLeggiAnagraficaDipendente(numeroAzienda, anno,
                                            pds::posto(r.data(), dp::DIP_CODICE_LAVORATORE),
                                            rapporto.data()) <= 0)
                continue;
            const int annoRapporto = pds::intero(rapporto.data(), dp::DIP_ANNO);
            const int numero = pds::intero(rapporto.data(), dp::DIP_NUMERO);
            // A worker with several employments of the year is reached through each of them:
            // it is taken once, through its current employment, so that nothing counts twice.
            if (numero != pds::intero(letto.data(), dp::DIP_NUMERO)) continue;
            if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                    dipc.data(), annoRapporto, numero, labor::files::MODO_LEGGI, 0) != 0 ||
                pds::testo(dipc.data(), pds::dipc::DC_ESCLUSO_L238) == "S" ||
                labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                    dati.data(), annoRapporto, numero, labor::files::MODO_LEGGI, 0) != 0 ||
                fnEsisteIncentivoIncompatibileTeleRil(numeroAzienda, anno, mese, numero, matricola,
                                                      "L238") != 0)
                continue;
            const char* lavoratore = pds::posto(rapporto.data(), dp::DIP_CODICE_LAVORATORE);
            if (!haRecordDenuncia(numeroAzienda, anno, mese, matricola, lavoratore) ||
                incentivoEscluso(rapporto.data(), dati.data()))
                continue;
            if (fnTotaleVociTeleRVPerCodice(parametri, lavoratore, -1, dati.data(), "L238") != 0 ||
                fnEsisteCodiceL983_L990(numeroAzienda, anno, mese, numero, matricola) != 0)
                continue;
            sbMostraProgressoComposto(finestraProgresso,
                                      " | |Dip.    [{:04d}]  [{:20.20}] [{:20.20}]|", numero,
                                      pds::testo(rapporto.data(), dp::DIP_COGNOME),
                                      pds::testo(rapporto.data(), dp::DIP_NOME));
            sbAccumulaBaseDipendente(parametri, azienda, denuncia, rapporto.data(), dati.data(),
                                     totaliL238.data(), "L238", nullptr);
            ++lavoratoriL238;
            if (arretrati.empty()) continue;
            const int meseDenuncia = pds::intero(denuncia, mt::MT_MESE);
            const int annoDenuncia = pds::intero(denuncia, mt::MT_ANNO);
            bool contato = false;
            for (auto [a, m] : arretrati) {
                pds::setIntero(denuncia, mt::MT_MESE, m);
                pds::setIntero(denuncia, mt::MT_ANNO, a);
                if (fnEsclusoDaCodiceArretrati(numeroAzienda, denuncia, rapporto.data(), -1,
                                               dati.data(), "L239") == 1)
                    continue;
                sbAccumulaBaseDipendente(parametri, azienda, denuncia, rapporto.data(), dati.data(),
                                         totaliL239.data(), "L239", nullptr);
                contato = true;
            }
            pds::setIntero(denuncia, mt::MT_MESE, meseDenuncia);
            pds::setIntero(denuncia, mt::MT_ANNO, annoDenuncia);
            if (contato) ++lavoratoriL239;
        }
    }
    fnPostaTotaliCodicePosizione(parametri, denuncia, totaliL238.data(), posizione.data(), "L238",
                                 lavoratoriL238);
    return fnPostaTotaliCodicePosizione(parametri, denuncia, totaliL239.data(), posizione.data(),
                                        "L239", lavoratoriL239);
}

}  // namespace kal::filing
