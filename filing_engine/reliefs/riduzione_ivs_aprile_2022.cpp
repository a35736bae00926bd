#include "filing_engine/reliefs/riduzione_ivs_aprile_2022.hpp"

#include <fmt/format.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/employees/codice_retribuzione.hpp"
#include "filing_engine/employees/denuncia_ultima_busta.hpp"
#include "filing_engine/employees/riduzione_ivs_tfr.hpp"
#include "filing_engine/employees/tele_r_vuoto.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "filing_engine/reliefs/riduzione_ivs_busta.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int VISITA_AVANTI = 1;
// The payslip's cost centre, work site and INPS position number, by kind.
constexpr const pds::Campo* BUSTA_CHIAVI_AB[3] = {&bu::BU_CENTRO_COSTO, &bu::BU_SOTTOCENTRO_COSTO,
                                                  &bu::BU_POSIZIONE_INPS};
constexpr const pds::Campo* BUSTA_CHIAVI_CIL[3] = {&bu::BU_CENTRO_COSTO_CIL, &bu::BU_CANTIERE_CIL,
                                                   &bu::BU_NUMERO_POSIZIONE};
constexpr const pds::Campo* PARAMETRI_CHIAVI[3] = {
    &pds::parametri::PAR_LAVORO_1, &pds::parametri::PAR_LAVORO_2, &pds::parametri::PAR_LAVORO_3};
// The worker's pay-data record: the section indicator of the late reductions, in both tables.
constexpr int INDICATORE_RIDUZIONI_TARDIVE = 3;
// The section flag marking a declaration built for these reductions.
constexpr char CAUSA_DENUNCIA = 83;

bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// The run parameters' employee and three key integers set from a payslip, given back after.
class ChiaviBustaParametri {
  public:
    ChiaviBustaParametri(char* parametri, const char* busta, const pds::Campo* const* origini)
        : parametri_(parametri) {
        std::memcpy(dipendente_, pds::posto(parametri, pds::parametri::PAR_DIPENDENTE), 2);
        std::memcpy(pds::posto(parametri, pds::parametri::PAR_DIPENDENTE),
                    pds::posto(busta, bu::BU_DIPENDENTE), 2);
        for (int i = 0; i < 3; ++i) {
            std::memcpy(salvati_[i], pds::posto(parametri, *PARAMETRI_CHIAVI[i]), 2);
            std::memcpy(pds::posto(parametri, *PARAMETRI_CHIAVI[i]), pds::posto(busta, *origini[i]),
                        2);
        }
    }
    ~ChiaviBustaParametri() {
        std::memcpy(pds::posto(parametri_, pds::parametri::PAR_DIPENDENTE), dipendente_, 2);
        for (int i = 0; i < 3; ++i)
            std::memcpy(pds::posto(parametri_, *PARAMETRI_CHIAVI[i]), salvati_[i], 2);
    }
    ChiaviBustaParametri(const ChiaviBustaParametri&) = delete;
    ChiaviBustaParametri& operator=(const ChiaviBustaParametri&) = delete;

  private:
    char* parametri_;
    char dipendente_[2];
    char salvati_[3][2];
};

struct Visita {
    char* parametri;
    const char* recordAzienda;
    const char* dipendente;
    const char* denuncia;
    int posizione;
    bool postato = false;
};

// Posts the reductions of one payslip of the month before, when it is of the worker's position.
int fnVisitaBustaRiduzioneIVSAprile2022(char* busta, void* dati) {
    auto& v = *static_cast<Visita*>(dati);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const bool base = genere == 'A' || genere == 'B';
    const pds::Campo* const* origini = base ? BUSTA_CHIAVI_AB : BUSTA_CHIAVI_CIL;
    if (pds::intero(busta, *origini[2]) != v.posizione) return VISITA_AVANTI;
    ChiaviBustaParametri chiavi(v.parametri, busta, origini);
    int esito = 0;
    if (base) {
        const int azienda = aziendaParametri(v.parametri);
        std::vector<char> causali(LUNGHEZZA_RECORD, '\0');
        std::vector<char> altriDati(LUNGHEZZA_RECORD, '\0');
        if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0)
            return VISITA_AVANTI;
        labor::files::fnLAVAccessoAltriDatiBustaWithPathNameW32(busta, altriDati.data(), 1, azienda,
                                                                0);
        esito = fnPostaRiduzioneIVSBusta(v.parametri, v.recordAzienda, v.dipendente, busta,
                                         causali.data(), altriDati.data(), v.denuncia);
    } else if (!pds::dec(busta, bu::BU_RIDUZIONE_TFR).zero()) {
        esito = fnPostaRiduzioneIVSBustaTFR(v.parametri, v.denuncia,
                                            pds::posto(busta, bu::BU_IMPORTO_CESSAZIONE),
                                            pds::posto(busta, bu::BU_RIDUZIONE_TFR));
    }
    if (esito > 0) v.postato = true;
    return VISITA_AVANTI;
}

// True when a declaration record "DC" of the month exists for the worker and none already
// carries the month's reductions.
bool daRecuperare(int azienda, int anno, int mese, const char* lavoratore) {
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    bool trovato = false;
    for (int progressivo = 1;
         fnCercaRecordMteleDC(azienda, anno, mese, nullptr, lavoratore, progressivo, r.data()) == 1;
         ++progressivo) {
        trovato = true;
        for (const char* codice : {"L024", "L025", "L026"})
            if (fnTotaleVociTeleRV(
                    azienda, anno, mese, pds::posto(r.data(), pds::mtele::MT_POSIZIONE),
                    pds::posto(r.data(), pds::mtele::MT_LAVORATORE),
                    static_cast<int>(pds::intero(r.data(), pds::mtele::MT_PROGRESSIVO)), -1, codice,
                    0, 0, nullptr) == 1)
                return false;
    }
    return trovato;
}

// Completes the worker's pay-data record of the run's month after the late reductions.
void completaTeleR(char* parametri, const char* recordAzienda, const char* dipendente,
                   const char* datiSupplementari, const char* denuncia, int moduli) {
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    std::vector<char> mtele(LUNGHEZZA_RECORD, '\0');
    if (fnCercaRecordMteleDC(azienda, anno, mese, nullptr,
                             pds::posto(denuncia, pds::mtele::MT_LAVORATORE), 1,
                             mtele.data()) != 1) {
        sbCreaDenunciaDaUltimaBusta(parametri, recordAzienda, dipendente, datiSupplementari, moduli,
                                    CAUSA_DENUNCIA);
        return;
    }
    std::vector<char> teleR(LUNGHEZZA_RECORD, '\0');
    if (fnAccessoRecordTeleR(azienda, mtele.data(), teleR.data(),
                             pds::posto(mtele.data(), pds::mtele::MT_TIPO)[1],
                             ACCESSO_LEGGI) != 0) {
        sbScriviTeleRVuoto(parametri, dipendente, mtele.data());
        return;
    }
    if (vuoto(pds::posto(teleR.data(), pds::tele_r::TR_CATEGORIA),
              pds::tele_r::TR_CATEGORIA.lunghezza)) {
        std::memcpy(pds::posto(teleR.data(), pds::tele_r::TR_CATEGORIA),
                    pds::posto(dipendente, pds::dip::DIP_CATEGORIA),
                    pds::tele_r::TR_CATEGORIA.lunghezza);
        std::vector<char> busta(LUNGHEZZA_RECORD, '\0');
        std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
        if (vuoto(pds::posto(teleR.data(), pds::tele_r::TR_CODICE_RETRIBUZIONE),
                  pds::tele_r::TR_CODICE_RETRIBUZIONE.lunghezza) &&
            (fnCercaUltimaBustaRapportoCorrente(parametri, dipendente, anno, busta.data()) == 1 ||
             fnCercaBustaAnniPrecedenti(
                 parametri, static_cast<int>(pds::intero(dipendente, pds::dip::DIP_NUMERO)), anno,
                 busta.data()) == 1) &&
            labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta.data(), conguaglio.data(), 1,
                                                             0) == 0)
            fnImpostaCodiceNR00(parametri, mtele.data(), teleR.data(), datiSupplementari,
                                busta.data(), dipendente);
    }
    *pds::posto(teleR.data(), pds::tele_r::TR_INDICATORI_SEZIONE, INDICATORE_RIDUZIONI_TARDIVE) =
        'S';
    *pds::posto(teleR.data(), pds::tele_r::TR_INDICATORI_SEZIONE_2, INDICATORE_RIDUZIONI_TARDIVE) =
        'S';
    fnAccessoRecordTeleR(azienda, mtele.data(), teleR.data(),
                         pds::posto(mtele.data(), pds::mtele::MT_TIPO)[1], ACCESSO_SCRIVI);
}

}  // namespace

int fnRecuperaRiduzioneIVSAprile2022(char* parametri, const char* recordAzienda,
                                     const char* dipendente, const char* datiSupplementari,
                                     const char* denuncia, int moduli) {
    if (parametri == nullptr || dipendente == nullptr || denuncia == nullptr) return 0;
    const int azienda = aziendaParametri(parametri);
    int anno = annoParametri(parametri), mese = meseParametri(parametri) - 1;
    if (mese == 0) {
        mese = 12;
        --anno;
    }
    // The worker's record for his tax code: the caller's own, or, for the company declaration's
    // key record (no worker code), the employee's.
    std::vector<char> record(denuncia, denuncia + LUNGHEZZA_RECORD);
    if (vuoto(pds::posto(record.data(), pds::mtele::MT_LAVORATORE),
              pds::mtele::MT_LAVORATORE.lunghezza))
        std::memcpy(pds::posto(record.data(), pds::mtele::MT_LAVORATORE),
                    pds::posto(dipendente, pds::dip::DIP_CODICE_LAVORATORE),
                    pds::mtele::MT_LAVORATORE.lunghezza);
    pds::setIntero(record.data(), pds::mtele::MT_PROGRESSIVO, 1);
    if (!daRecuperare(azienda, anno, mese, pds::posto(record.data(), pds::mtele::MT_LAVORATORE)))
        return 0;
    Visita visita{
        parametri, recordAzienda, dipendente, record.data(),
        fnCercaPosizioneINPS_DaMatricola(azienda, pds::posto(denuncia, pds::mtele::MT_POSIZIONE))};
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", azienda);
    labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
        percorso.c_str(), anno, mese,
        static_cast<int>(pds::intero(dipendente, pds::dip::DIP_NUMERO)), "ABCIL", 0, mese, ' ', 0,
        0, fnVisitaBustaRiduzioneIVSAprile2022, &visita);
    if (visita.postato)
        completaTeleR(parametri, recordAzienda, dipendente, datiSupplementari, record.data(),
                      moduli);
    return 0;
}

}  // namespace kal::filing
