#include "filing_engine/archives/aiuti_costruttori.hpp"

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progressivi.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace ts = pds::tele_s;
namespace rv = pds::tele_rv;
namespace tr = pds::tele_r;
namespace mt = pds::mtele;

constexpr int LAYOUT_TELE_S = 7;
constexpr int LUNGHEZZA_RECORD = 2048;

void mostra(const char* formato, int errore, const std::string& archivio) {
    mostraErroreArchivio(formato, errore, archivio);
}

}  // namespace

int fnScriviTeleSQ(const char* parametri, const char* lavoratore, int mese, int anno,
                   const char* importo) {
    std::vector<char> record(LUNGHEZZA_RECORD, 0);
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(record.data(), ts::tracciato.lunghezza,
                                                   LAYOUT_TELE_S) != 0)
        return 1;
    sbChiaveRigaTeleS(record.data(), 'Q', lavoratore, 0);
    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), "tele_s");
    const int progressivo = fnProssimoProgressivoTele(record.data(), percorso.c_str());
    if (progressivo < 0) {
        mostra("Errore <%d> in apertura archivio: %s", isam::get_iserrno(), percorso);
        return 1;
    }
    pds::setIntero(record.data(), ts::TS_PROGRESSIVO_3, progressivo);
    pds::setIntero(record.data(), ts::TS_ANNO_Q, anno);
    pds::setIntero(record.data(), ts::TS_MESE_Q, mese);
    std::memcpy(pds::posto(record.data(), ts::TS_IMPORTO_Q), importo, ts::TS_IMPORTO_Q.lunghezza);
    isam::ArchivioAperto archivio(percorso, 'u', 'a');
    if (!archivio) {
        mostra("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return 1;
    }
    return fnScriviRecord(archivio.handle(), record.data(), percorso.c_str());
}

void sbAggiornaTeleSO(int azienda, const char* teleR, const char* lavoratore) {
    const std::string percorso = percorsoArchivioLav(azienda, "tele_s");
    isam::ArchivioAperto archivio(percorso, 'u', 'a');
    if (!archivio) {
        mostra("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return;
    }
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    char chiave[ts::TS_PROGRESSIVO_3.fine()];
    sbChiaveRigaTeleS(chiave, 'O', lavoratore, 1);
    std::memcpy(r.data(), chiave, sizeof chiave);
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        // Same worker key up to the record's own progressive.
        if (std::memcmp(r.data(), chiave, ts::TS_PROGRESSIVO_3.offset) != 0) break;
        if (fnIsTipoRetribuzioneRN_P1_P8(pds::posto(r.data(), ts::TS_277)) == 0) continue;
        const int limite = pds::intero(teleR, tr::TR_GIORNI_RETRIBUITI);
        if (pds::intero(r.data(), ts::TS_GIORNI_PERIODO) > limite) {
            pds::setIntero(r.data(), ts::TS_GIORNI_PERIODO, limite);
            if (isam::isamrw(archivio.handle(), r.data()) != 0)
                mostra("Errore <%d> in scrittura archivio: %s", isam::get_iserrno(), percorso);
        }
        break;
    }
}

int sbSpostaVociL810(const char* parametri) {
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const std::string percorso = percorsoArchivioLav(azienda, "tele_rv");
    isam::ArchivioAperto scrittura(percorso, 'u', 'a');
    if (!scrittura) {
        mostra("Errore <%d> in apertura archivio: %s", scrittura.errore(), "tele_rv [W]");
        return 1;
    }
    isam::ArchivioAperto lettura(percorso, 'r', 'm');
    if (!lettura) {
        mostra("Errore <%d> in apertura archivio: %s", lettura.errore(), "tele_rv [R]");
        return 1;
    }
    const std::size_t lunghezza = static_cast<std::size_t>(lettura.lunghezzaRecord());
    std::vector<char> r(lunghezza, 0), copia(lunghezza, 0);
    std::vector<char> primo(LUNGHEZZA_RECORD, 0), secondo(LUNGHEZZA_RECORD, 0);
    std::vector<char> teleR(LUNGHEZZA_RECORD, 0);
    auto inizioPeriodo = [&](std::vector<char>& record) {
        std::memset(record.data(), 0, record.size());
        pds::setTesto(record.data(), rv::RV_TIPO, "OC");
        pds::setIntero(record.data(), rv::RV_MESE, mese);
        pds::setIntero(record.data(), rv::RV_ANNO, anno);
    };
    auto delPeriodo = [&](const std::vector<char>& record) {
        return pds::inizia(record.data(), rv::RV_TIPO, "OC") &&
               pds::intero(record.data(), rv::RV_MESE) == mese &&
               pds::intero(record.data(), rv::RV_ANNO) == anno;
    };

    bool spostate = false;
    inizioPeriodo(r);
    for (int rc = lettura.leggiDaChiave(r); rc == 0 && delPeriodo(r);
         rc = lettura.leggiSuccessivo(r)) {
        if (pds::intero(r.data(), rv::RV_PROGRESSIVO) != 1 ||
            pds::intero(r.data(), rv::RV_PROGRESSIVO_2) != 1 ||
            !pds::inizia(r.data(), rv::RV_CODICE_O, "L810") ||
            pds::dec(r.data(), rv::RV_IMPORTO_O).zero())
            continue;
        char posizione[rv::RV_POSIZIONE.lunghezza + 1] = {};
        char lavoratore[rv::RV_LAVORATORE.lunghezza + 1] = {};
        std::memcpy(posizione, pds::posto(r.data(), rv::RV_POSIZIONE), rv::RV_POSIZIONE.lunghezza);
        std::memcpy(lavoratore, pds::posto(r.data(), rv::RV_LAVORATORE),
                    rv::RV_LAVORATORE.lunghezza);
        if (fnCercaRecordMtele(azienda, "DC", anno, mese, posizione, lavoratore, 1, primo.data()) !=
                1 ||
            *pds::posto(primo.data(), mt::MT_TEMPO_DETERMINATO) != 'D')
            continue;
        if (fnCercaRecordMtele(azienda, "DC", anno, mese, posizione, lavoratore, 2,
                               secondo.data()) != 1 ||
            *pds::posto(secondo.data(), mt::MT_TEMPO_DETERMINATO) != 'I')
            continue;

        copia = r;
        pds::setIntero(copia.data(), rv::RV_PROGRESSIVO,
                       pds::intero(secondo.data(), mt::MT_PROGRESSIVO));
        const int progressivo = fnProssimoProgressivoTele(copia.data(), percorso.c_str());
        if (progressivo < 0) {
            mostra("Errore <%d> in apertura archivio: %s", isam::get_iserrno(), percorso);
            return 1;
        }
        pds::setIntero(copia.data(), rv::RV_PROGRESSIVO_3, progressivo);
        if (fnScriviRecord(scrittura.handle(), copia.data(), percorso.c_str()) != 0) return 1;

        if (fnAccessoRecordTeleR(azienda, secondo.data(), teleR.data(), secondo[1],
                                 ACCESSO_LEGGI) == 0) {
            *pds::posto(teleR.data(), tr::TR_INDICATORE_SEZIONE_124) = 'S';
            *pds::posto(teleR.data(), tr::TR_INDICATORE_SEZIONE_124_2) = 'S';
            if (fnAccessoRecordTeleR(azienda, secondo.data(), teleR.data(), secondo[1],
                                     ACCESSO_SCRIVI) != 0)
                return 1;
        }

        // The source item stays, renamed, until the walk is over.
        pds::setTesto(r.data(), rv::RV_CODICE_O, "$810");
        if (fnScriviRecord(scrittura.handle(), r.data(), percorso.c_str()) != 0) return 1;
        spostate = true;
    }
    if (!spostate) return 0;

    inizioPeriodo(r);
    for (int rc = scrittura.leggiDaChiave(r); rc == 0 && delPeriodo(r);
         rc = scrittura.leggiSuccessivo(r)) {
        if (!pds::inizia(r.data(), rv::RV_CODICE_O, "$810")) continue;
        if (isam::isamdr(scrittura.handle(), r.data()) != 0) {
            mostra("Errore <%d> in cancellazione archivio: %s", isam::get_iserrno(), percorso);
            return 1;
        }
    }
    return 0;
}

}  // namespace kal::filing
