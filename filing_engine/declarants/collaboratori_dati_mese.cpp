#include "filing_engine/declarants/collaboratori_dati_mese.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo_nell_intervallo.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/declarants/collaboratori_busta_mese.hpp"
#include "filing_engine/declarants/collaboratori_tracciati.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/isam/campi.hpp"

namespace kal::filing {

namespace {

namespace co = collaboratori;
namespace mt = pds::mtele;
using core::Dec;

constexpr int ANNO_MEZZO_IMPONIBILE = 2023, MESE_MEZZO_IMPONIBILE = 7;

Dec decimale(const char* record, int offset) {
    return Dec::carica(record + offset, co::LUNGHEZZA_DECIMALE);
}

bool vuoto(const char* testo, int lunghezza) {
    return std::all_of(testo, testo + lunghezza, [](char c) { return c == ' ' || c == '\0'; });
}

bool uguale(const char* testo, const char* atteso) {
    return std::memcmp(testo, atteso, 2) == 0;
}

// A name field of the master record as text: up to its first zero byte.
std::string_view nominativo(const char* campo) {
    return {campo, strnlen(campo, co::LUNGHEZZA_NOMINATIVO)};
}

void avvisoTipoRapporto18(const char* parametri, const char* collaboratore) {
    const int azienda = aziendaParametri(parametri);
    const std::string intestazione = fmt::format(
        "Per il coll. {:04d} {:>25.25} {:>25.25}", isam::ldint(collaboratore + co::COLL_CODICE),
        nominativo(collaboratore + co::COLL_COGNOME), nominativo(collaboratore + co::COLL_NOME));
    fnScriviRigaReport(azienda, intestazione.c_str(), 1);
    for (const char* riga :
         {"e' stato  indicato  il codice \"18\" in corrispondenza del campo \"Tipo",
          "rapporto\". Occorre  obbligatoriamente  compilare  il  campo  \"Codice",
          "attivita' (sezione Denunce collaboratori)."})
        fnScriviRigaReport(azienda, riga, 0);
}

Dec imponibile(const char* parametri, const char* busta, const char* contratto, int secondo) {
    if (secondo != 0) return decimale(busta, co::BUSTA_IMPONIBILE_SECONDO);
    if (fnDaLuglio2023(parametri) == 0 || fnTipoRapportoD(contratto) == 0)
        return decimale(busta, co::BUSTA_IMPONIBILE);
    const Dec forzato = decimale(busta, co::BUSTA_IMPONIBILE_FORZATO);
    if (!forzato.zero()) return forzato;
    const Dec base = decimale(busta, co::BUSTA_IMPONIBILE);
    if (contratto[co::CONTR_MEZZO_IMPONIBILE] == 'S' &&
        fnPeriodoEntroDataContratto(parametri, contratto) == 1)
        return Dec::dividi(base, Dec::daIntero(2));
    return base;
}

void codiceSospensione(const char* parametri, const char* collaboratore, const char* busta,
                       char* record) {
    if (collaboratore[co::COLL_SOSPENSIONE_DA_POSIZIONE] != 'S') return;
    char posizione[co::LUNGHEZZA_POSIZIONE_COLLABORATORE];
    if (fnLeggiPosizioneINPSCollaboratore(parametri, busta, posizione) != 1) return;
    if (vuoto(posizione + co::POS_CODICE_SOSPENSIONE, 2)) return;
    if (fnPeriodoDenunciaNelIntervallo(parametri, posizione) != 1) return;
    std::memcpy(pds::posto(record, mt::MT_CODICE_SOSPENSIONE),
                posizione + co::POS_CODICE_SOSPENSIONE, 2);
}

long giorno(const char* data) {
    return isam::ldlong(data);
}

}  // namespace

int fnDaLuglio2023(const char* parametri) {
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    return anno > ANNO_MEZZO_IMPONIBILE ||
                   (anno == ANNO_MEZZO_IMPONIBILE && mese >= MESE_MEZZO_IMPONIBILE)
               ? 1
               : 0;
}

int fnTipoRapportoD(const char* contratto) {
    const char* tipo = contratto + co::CONTR_TIPO_RAPPORTO;
    for (const char* d : {"D1", "D3", "D4", "D6"})
        if (uguale(tipo, d)) return 1;
    return 0;
}

int fnCodiceD2D5(const char* contratto) {
    const char* codice = contratto + co::CONTR_TIPO_SECONDO;
    return uguale(codice, "D2") || uguale(codice, "D5") ? 1 : 0;
}

int fnPeriodoEntroDataContratto(const char* parametri, const char* contratto) {
    char testo[9] = {};
    isam::lddata(contratto + co::CONTR_DATA_MEZZO_IMPONIBILE, testo, 8);
    const std::string data(testo, 8);
    if (data == "00000000") return 0;
    const int limite = std::stoi(data.substr(0, 6));
    return annoParametri(parametri) * 100 + meseParametri(parametri) <= limite ? 1 : 0;
}

void sbDatiCollaboratoreMese(const char* parametri, const char* collaboratore, const char* busta,
                             const char* contratto, char* record, int secondo) {
    const int k = secondo != 0 ? 1 : 0;
    std::memcpy(pds::posto(record, mt::MT_213), collaboratore + co::COLL_CODICE_DENUNCIA,
                mt::MT_213.lunghezza);
    std::memcpy(pds::posto(record, mt::MT_TIPO_RAPPORTO), contratto + co::CONTR_TIPO_RAPPORTO, 2);
    std::memcpy(pds::posto(record, mt::MT_ATTIVITA), contratto + co::CONTR_ATTIVITA, 2);
    if (uguale(pds::posto(record, mt::MT_TIPO_RAPPORTO), "18") &&
        vuoto(pds::posto(record, mt::MT_ATTIVITA), 2))
        avvisoTipoRapporto18(parametri, collaboratore);

    char* totale = pds::posto(record, mt::MT_IMPONIBILE_COLLABORATORE);
    (Dec::carica(totale, co::LUNGHEZZA_DECIMALE) + imponibile(parametri, busta, contratto, k))
        .salva(totale, co::LUNGHEZZA_DECIMALE);

    const Dec aliquota = decimale(busta, co::BUSTA_ALIQUOTA + co::PASSO_CONTRIBUTO * k);
    if (!aliquota.zero()) {
        const std::string cifre =
            fmt::format("{:04d}", (aliquota * Dec::daIntero(100)).parteIntera() % 10000);
        std::memcpy(pds::posto(record, mt::MT_ALIQUOTA_COLLABORATORE), cifre.data(), 4);
    }

    std::memcpy(pds::posto(record, mt::MT_CONTRATTO_COLLABORATORE), contratto + co::CONTR_CARATTERI,
                mt::MT_CONTRATTO_COLLABORATORE.lunghezza);
    char* primo = pds::posto(record, mt::MT_DATA_INIZIO_COLLABORAZIONE);
    const char* inizio = busta + co::BUSTA_DATA_INIZIO;
    if (giorno(inizio) != 0 && (giorno(primo) == 0 || giorno(primo) > giorno(inizio)))
        std::memcpy(primo, inizio, 4);
    char* ultimo = pds::posto(record, mt::MT_DATA_FINE_COLLABORAZIONE);
    const char* fine = busta + co::BUSTA_DATA_FINE;
    if (giorno(ultimo) == 0 || giorno(ultimo) < giorno(fine)) std::memcpy(ultimo, fine, 4);

    codiceSospensione(parametri, collaboratore, busta, record);
    std::memcpy(pds::posto(record, mt::MT_NUMERO_POSIZIONE), busta + co::BUSTA_NUMERO_POSIZIONE, 2);
    std::memcpy(pds::posto(record, mt::MT_202), busta + co::BUSTA_CODICE_CONTRIBUTO, 2);
}

}  // namespace kal::filing
