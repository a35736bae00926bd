#include "filing_engine/posting/covid_sospensione.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int TABELLA_POSIZIONI = 'A';
constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int LAYOUT_MTELE = 4;

// 1 when the company applies the banded rates of section 13 with at least one threshold.
bool fasceSezione13(int azienda) {
    std::vector<char> ditta(LUNGHEZZA_RECORD, ' ');
    if (fnLeggiAziendaArea(azienda, ditta.data(), "pag", "ditte", 0) != 0) return false;
    if (!pds::inizia(ditta.data(), pds::ditte::DT_FASCE_SEZIONE_13, "S")) return false;
    for (int i = 0; i < pds::ditte::DT_SOGLIE_FASCE.ripetizioni; ++i)
        if (!pds::dec(ditta.data(), pds::ditte::DT_SOGLIE_FASCE, i).zero()) return true;
    return false;
}

}  // namespace

int fnTestSospensioneCovidDipendente(int posizioneFlag, int anno, int mese, int dipendente,
                                     int /*azienda*/, const char* /*posizioneInps*/) {
    std::vector<char> d(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    if (posizioneFlag < 0 || posizioneFlag >= labor::files::LUNGHEZZA_RECORD_DIPENDENTE ||
        labor::files::fnLAVAccessoAnagraficaDipendentiW32(d.data(), anno, dipendente,
                                                          labor::files::MODO_LEGGI, 0) != 0)
        return 0;
    return fnSospensioneCovidRecordDipendente(d.data(), posizioneFlag, anno, mese);
}

int fnSospensioneCovidRecordDipendente(const char* dipendente, int posizioneFlag, int anno,
                                       int mese) {
    if (posizioneFlag < 0 || posizioneFlag >= labor::files::LUNGHEZZA_RECORD_DIPENDENTE) return 0;
    const core::DataCivile data =
        core::dataDaNumero(pds::data(dipendente, pds::dip::DIP_DATA_SOSPENSIONE));
    const bool daQuestoMese = data.anno > anno || (data.anno == anno && data.mese >= mese);
    return data.anno > 0 && daQuestoMese && dipendente[posizioneFlag] == 'S' ? 1 : 0;
}

int fnCodiceCovidPosizione(const char* parametri, int numeroPosizione, char* codice) {
    std::vector<char> posizione(LUNGHEZZA_RECORD, ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(numeroPosizione, aziendaParametri(parametri),
                                            TABELLA_POSIZIONI, "/usr/pag/base/inps",
                                            posizione.data(), 0) != 1)
        return 0;
    const char* c = pds::posto(posizione.data(), pds::inps::IN_CODICE_COVID);
    if (std::string_view(c, 4) == "    " || c[0] == '\0') return 0;
    // The validity of the position's code: from year and month to year and month.
    namespace in = pds::inps;
    const int inizio = pds::intero(posizione.data(), in::IN_ESENZIONE_ANNO_DAL) * 100 +
                       pds::intero(posizione.data(), in::IN_ESENZIONE_MESE_DAL);
    const int fine = pds::intero(posizione.data(), in::IN_ESENZIONE_ANNO_AL) * 100 +
                     pds::intero(posizione.data(), in::IN_ESENZIONE_MESE_AL);
    const int periodo = annoParametri(parametri) * 100 + meseParametri(parametri);
    for (const pds::Campo* campo : {&in::IN_ESENZIONE_ANNO_DAL, &in::IN_ESENZIONE_MESE_DAL,
                                    &in::IN_ESENZIONE_ANNO_AL, &in::IN_ESENZIONE_MESE_AL})
        if (pds::intero(posizione.data(), *campo) == 0) return 0;
    if (periodo < inizio || periodo > fine) return 0;
    std::memcpy(codice, c, 4);
    return 1;
}

int fnPostaVoceCodicePosizione(const char* parametri, const char* chiaveLavoratore,
                               const char* recordQualifica, const char* importo,
                               int numeroPosizione, char segno) {
    char codice[4];
    if (fnCodiceCovidPosizione(parametri, numeroPosizione, codice) == 0) return 0;
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametri, chiaveLavoratore);
    voce.RecordQualifica = recordQualifica;
    if (recordQualifica == nullptr &&
        (pds::lettera(chiaveLavoratore, pds::mtele::MT_TIPO_LAVORATORE) == 'S' ||
         pds::lettera(chiaveLavoratore, pds::mtele::MT_TIPO_LAVORATORE) == 'U'))
        voce.Collaboratore = 1;
    std::memcpy(voce.Codice, codice, 4);
    const Dec valore = Dec::carica(importo, LUNGHEZZA_DECIMALE);
    (segno == '-' ? -valore : valore).salva(voce.Importo, LUNGHEZZA_DECIMALE);
    return fnPostaVoceDM10(&voce);
}

int sbPostaVoceCovid(const VoceDM10* voce) {
    // The side posting is itself a posting: a position code of section 6 or 13 must not post
    // its own side posting again, without end.
    static bool inCorso = false;
    if (inCorso) return 0;
    struct Guardia {
        bool& flag;
        explicit Guardia(bool& f) : flag(f) { flag = true; }
        ~Guardia() { flag = false; }
    } guardia(inCorso);
    if (voce->Anno <= 0 || voce->Mese <= 0 || voce->Dipendente <= 0) return 0;
    if (fnTestSospensioneCovidDipendente(FLAG_SOSPENSIONE_COVID, voce->Anno, voce->Mese,
                                         voce->Dipendente, voce->Azienda, voce->PosizioneInps) != 1)
        return 0;
    if (voce->Sezione == 13 && !fasceSezione13(voce->Azienda)) return 0;
    char segno = '+';
    if (pds::lettera(voce->RecordCodice, pds::codm10::CDM_TIPO) == 'D') {
        if (pds::lettera(voce->RecordCodice, pds::codm10::CDM_FLAG_IMPORTO) != 'X') return 0;
        segno = '-';
    }
    std::vector<char> parametri(LUNGHEZZA_PARAMETRI, ' ');
    char* p = parametri.data();
    namespace par = pds::parametri;
    for (auto [campo, valore] :
         {std::pair{&par::PAR_AZIENDA, voce->Azienda},
          std::pair{&par::PAR_DIPENDENTE, voce->Dipendente}, std::pair{&par::PAR_ANNO, voce->Anno},
          std::pair{&par::PAR_MESE, voce->Mese}, std::pair{&par::PAR_LAVORO_1, voce->ParametroRil1},
          std::pair{&par::PAR_LAVORO_2, voce->ParametroRil2},
          std::pair{&par::PAR_LAVORO_3, voce->NumeroPosizioneInps}})
        pds::setIntero(p, *campo, valore);
    namespace mt = pds::mtele;
    std::vector<char> chiave(mt::tracciato.lunghezza, 0);
    labor::svc4::fnLAVAzzeraBufferConLimiteW32(chiave.data(), mt::tracciato.lunghezza,
                                               LAYOUT_MTELE);
    std::memcpy(pds::posto(chiave.data(), mt::MT_TIPO), "DC", 2);
    pds::setIntero(chiave.data(), mt::MT_MESE, voce->Mese);
    pds::setIntero(chiave.data(), mt::MT_ANNO, voce->Anno);
    std::memcpy(pds::posto(chiave.data(), mt::MT_POSIZIONE), voce->PosizioneInps,
                sizeof voce->PosizioneInps);
    std::memcpy(pds::posto(chiave.data(), mt::MT_LAVORATORE), voce->CodiceLavoratore,
                sizeof voce->CodiceLavoratore);
    pds::setIntero(chiave.data(), mt::MT_PROGRESSIVO, 0);
    return fnPostaVoceCodicePosizione(p, chiave.data(), voce->RecordQualifica, voce->Importo,
                                      voce->NumeroPosizioneInps, segno);
}

}  // namespace kal::filing
