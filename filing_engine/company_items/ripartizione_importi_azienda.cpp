#include "filing_engine/company_items/ripartizione_importi_azienda.hpp"

#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_lavoro.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/posting/incentivo_dichiarato.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/concvtmp.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/ditte_b.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace lf = labor::files;
namespace cv = pds::concvtmp;
namespace db = pds::ditte_b;
namespace dp = pds::dip;
namespace par = pds::parametri;
using core::Dec;

constexpr const char* NOME_ARCHIVIO = "concvtmp";

constexpr int VOCI = db::DTB_CODICE.ripetizioni;
// The registration numbers are compared on the position's ten characters.
constexpr int LUNGHEZZA_MATRICOLA = pds::inps::IN_CODICE.lunghezza;

// The employee master's key on kind, year, tax code and number.
constexpr int CHIAVE_PERSONA = 1;

std::string percorso() {
    return env::KalGetEnv32("HOME") + "/" + NOME_ARCHIVIO;
}

bool impostato(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return true;
    return false;
}

// One entry of the company master.
struct VoceAzienda {
    const char* matricola;
    const char* codice;
    Dec importo;
    int mese;
    int anno;
};

bool voceUsata(const char* ditta, int k, VoceAzienda& v) {
    v.matricola = pds::posto(ditta, db::DTB_MATRICOLA, k);
    v.codice = pds::posto(ditta, db::DTB_CODICE, k);
    v.importo = pds::dec(ditta, db::DTB_IMPORTO, k);
    v.mese = pds::intero(ditta, db::DTB_MESE, k);
    v.anno = pds::intero(ditta, db::DTB_ANNO, k);
    return impostato(v.matricola, db::DTB_MATRICOLA.lunghezza) &&
           impostato(v.codice, db::DTB_CODICE.lunghezza) && !v.importo.zero() && v.mese != 0 &&
           v.anno != 0;
}

// Whether the employee master `d` takes part in the entries of the position `matricola`.
bool lavoratoreQualificato(const char* parametri, int azienda, const char* d, const char* matricola,
                           const char* codice) {
    if (pds::testo(d, dp::DIP_CLASSE_LAVORATORE) != "1" ||
        pds::intero(d, dp::DIP_POSIZIONE_INPS) == 0)
        return false;
    std::vector<char> posizione(lf::LUNGHEZZA_RECORD_BUSTA, ' ');
    if (fnLeggiPosizioneINPS_Dipendente(azienda, d, posizione.data()) != 1 ||
        std::memcmp(pds::posto(posizione.data(), pds::inps::IN_CODICE), matricola,
                    LUNGHEZZA_MATRICOLA) != 0)
        return false;
    std::vector<char> mtele(lf::LUNGHEZZA_RECORD_BUSTA, ' ');
    if (fnCercaRecordMteleDC(azienda, annoParametri(parametri), meseParametri(parametri), matricola,
                             pds::posto(d, dp::DIP_CODICE_LAVORATORE), 1, mtele.data()) != 1)
        return false;
    const int anno = pds::intero(d, dp::DIP_ANNO), numero = pds::intero(d, dp::DIP_NUMERO);
    std::vector<char> supplementari(lf::LUNGHEZZA_RECORD_DIPENDENTE, ' ');
    std::vector<char> anagraficaSupplementare(lf::LUNGHEZZA_RECORD_DIPENDENTE, ' ');
    if (lf::fnLAVAccessoDatiSupplementariDipendentiW32(supplementari.data(), anno, numero,
                                                       lf::MODO_LEGGI, 1) != 0 ||
        lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(anagraficaSupplementare.data(), anno,
                                                             numero, lf::MODO_LEGGI, 0) != 0)
        return false;
    return fnTotaleVociTeleRVPerCodice(parametri, pds::posto(d, dp::DIP_CODICE_LAVORATORE), -1,
                                       supplementari.data(), codice) == 0;
}

}  // namespace

int fnCreaArchivioConcvtmp() {
    const FormaArchivio forma{cv::tracciato.lunghezza, pds::descrizioniChiavi(cv::tracciato)};
    return fnPreparaArchivioTemp(NOME_ARCHIVIO, forma, [&] {
        return isam::ais_build(percorso().c_str(), forma.lunghezzaRecord, 0, forma.chiavi.data(),
                               static_cast<int>(forma.chiavi.size()), 'C');
    });
}

int fnScriviConcvtmp(int voce, int dipendente, int intero233, int intero235, int posizione) {
    isam::ArchivioAperto archivio(percorso(), 'u', 'm');
    if (!archivio) return archivio.errore() != 0 ? archivio.errore() : -1;
    std::vector<char> r(static_cast<std::size_t>(cv::tracciato.lunghezza), '\0');
    pds::setIntero(r.data(), cv::CV_VOCE, voce);
    pds::setIntero(r.data(), cv::CV_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), cv::CV_CENTRO_COSTO, intero233);
    pds::setIntero(r.data(), cv::CV_SEDE_LAVORO, intero235);
    pds::setIntero(r.data(), cv::CV_POSIZIONE, posizione);
    return archivio.aggiungi(std::span<const char>(r));
}

namespace {

// Calls `visita` for each worker record of entry `voce`.
template <typename Visita>
void scorriVoce(int voce, Visita visita) {
    isam::ArchivioAperto archivio(percorso(), 'r', 'm');
    if (!archivio) return;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    if (r.size() < static_cast<std::size_t>(cv::CV_POSIZIONE.fine())) return;
    pds::setIntero(r.data(), cv::CV_VOCE, voce);
    const std::span<char> record(r);
    for (int rc = archivio.leggiDaChiave(record);
         rc == 0 && pds::intero(r.data(), cv::CV_VOCE) == voce;
         rc = archivio.leggiSuccessivo(record))
        if (pds::intero(r.data(), cv::CV_DIPENDENTE) != 0 &&
            pds::intero(r.data(), cv::CV_POSIZIONE) != 0)
            visita(r.data());
}

}  // namespace

int fnContaConcvtmp(int voce) {
    int numero = 0;
    scorriVoce(voce, [&](const char*) { ++numero; });
    return numero;
}

void fnPostaQuoteConcvtmp(int voce, const char* recordPosizione, char* parametri,
                          const char* codice, const char* quota, const char* resto,
                          int dipendenteResto) {
    scorriVoce(voce, [&](const char* r) {
        // The run's employee, cost centre, work site and position, set from the worker's entry.
        const pds::Campo* campiParametri[] = {&par::PAR_DIPENDENTE, &par::PAR_LAVORO_1,
                                              &par::PAR_LAVORO_2, &par::PAR_LAVORO_3};
        const pds::Campo* campiVoce[] = {&cv::CV_DIPENDENTE, &cv::CV_CENTRO_COSTO,
                                         &cv::CV_SEDE_LAVORO, &cv::CV_POSIZIONE};
        int salvati[4];
        for (int i = 0; i < 4; ++i) {
            salvati[i] = pds::intero(parametri, *campiParametri[i]);
            pds::setIntero(parametri, *campiParametri[i], pds::intero(r, *campiVoce[i]));
        }
        const int dipendente = pds::intero(r, cv::CV_DIPENDENTE);
        auto posta = std::make_unique<VoceDM10>();
        sbInizializzaVoceDM10(posta.get(), parametri, recordPosizione);
        std::memcpy(posta->Codice, codice, 4);
        std::memcpy(posta->Importo, dipendente == dipendenteResto ? resto : quota,
                    LUNGHEZZA_DECIMALE_VOCE);
        fnPostaVoceDM10(posta.get());
        for (int i = 0; i < 4; ++i)
            pds::setIntero(parametri, *campiParametri[i], salvati[i]);
    });
}

int fnRipartisciImportiAziendaLavoratori(char* parametri, const char* recordPosizione,
                                         const char* recordAzienda) {
    if (parametri == nullptr || recordPosizione == nullptr || recordAzienda == nullptr) return 0;
    fnCreaArchivioConcvtmp();
    const int azienda = pds::intero(recordAzienda, pds::ditte::DT_DITTA);
    const int fdDitte = isam::isamoo("/usr/pag/base/ditte", 'r', 'm');
    if (fdDitte < 0) return fdDitte;
    std::vector<char> ditta(static_cast<std::size_t>(isam::GetRecSize(fdDitte)), ' ');
    if (ditta.size() < static_cast<std::size_t>(db::DTB_ANNO.fine())) return isam::isamcl(fdDitte);
    pds::setTesto(ditta.data(), db::DTB_TIPO, "B");
    pds::setIntero(ditta.data(), db::DTB_DITTA, azienda);
    if (isam::isamrk(fdDitte, ditta.data(), 0) != 0) return isam::isamcl(fdDitte);

    const char* matricola = pds::posto(recordPosizione, pds::mtele::MT_POSIZIONE);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    int ultimo[VOCI] = {0, 0, 0, 0, 0};
    {
        char percorsoDip[64];
        std::snprintf(percorsoDip, sizeof percorsoDip, "/usr/pag/%04d/dip", azienda);
        isam::ArchivioAperto dipendenti(percorsoDip, 'r', 'm');
        for (int k = 0; k < VOCI && dipendenti; ++k) {
            VoceAzienda v{};
            if (!voceUsata(ditta.data(), k, v)) continue;
            if (std::memcmp(v.matricola, matricola, LUNGHEZZA_MATRICOLA) != 0 || v.anno != anno ||
                v.mese != mese)
                continue;
            if (dipendenti.selezionaChiave(CHIAVE_PERSONA) != 0) break;
            std::vector<char> d(static_cast<std::size_t>(dipendenti.lunghezzaRecord()), '\0');
            if (d.size() < static_cast<std::size_t>(lf::LUNGHEZZA_RECORD_DIPENDENTE)) break;
            pds::setTesto(d.data(), dp::DIP_TIPO, "A");
            pds::setIntero(d.data(), dp::DIP_ANNO, anno);
            pds::setTesto(d.data(), dp::DIP_CODICE_LAVORATORE, "");
            pds::setIntero(d.data(), dp::DIP_NUMERO, 0);
            const std::span<char> record(d);
            for (int rc = dipendenti.leggiDaChiave(record);
                 rc == 0 && pds::testo(d.data(), dp::DIP_TIPO) == "A" &&
                 pds::intero(d.data(), dp::DIP_ANNO) == anno;
                 rc = dipendenti.leggiSuccessivo(record)) {
                if (!lavoratoreQualificato(parametri, azienda, d.data(), matricola, v.codice))
                    continue;
                const int numero = pds::intero(d.data(), dp::DIP_NUMERO);
                if (fnScriviConcvtmp(k + 1, numero, pds::intero(d.data(), dp::DIP_CENTRO_COSTO),
                                     pds::intero(d.data(), dp::DIP_SEDE_LAVORO),
                                     pds::intero(d.data(), dp::DIP_POSIZIONE_INPS)) == 0)
                    ultimo[k] = numero;
            }
        }
    }
    for (int k = 0; k < VOCI; ++k) {
        const int numero = fnContaConcvtmp(k + 1);
        if (numero == 0) continue;
        VoceAzienda v{};
        voceUsata(ditta.data(), k, v);
        // Shares to the cent; the last worker's remainder makes up the amount exactly.
        const Dec quota = arrotondatoValuta(Dec::dividi(v.importo, Dec::daIntero(numero)));
        const Dec resto = v.importo - quota * Dec::daIntero(numero - 1);
        char campoQuota[LUNGHEZZA_DECIMALE_VOCE], campoResto[LUNGHEZZA_DECIMALE_VOCE];
        quota.salva(campoQuota, LUNGHEZZA_DECIMALE_VOCE);
        resto.salva(campoResto, LUNGHEZZA_DECIMALE_VOCE);
        fnPostaQuoteConcvtmp(k + 1, recordPosizione, parametri, v.codice, campoQuota, campoResto,
                             ultimo[k]);
    }
    return isam::isamcl(fdDitte);
}

}  // namespace kal::filing
