#include "filing_engine/declarants/liste_avvisi.hpp"
#include "filing_engine/declarants/intestazioni_congedi.hpp"
#include "filing_engine/declarants/messaggi_lavoratori.hpp"

#include <fmt/format.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/messaggi_liste_lavoratori.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/declarants/collaboratori_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/lav_tmp.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace lt = pds::lav_tmp;

// A fixed-width text field as the C formats read it: up to its first terminator.
std::string_view campoTesto(const char* record, const pds::Campo& campo) {
    const std::string_view t = pds::testo(record, campo);
    return t.substr(0, t.find('\0'));
}

// What a reason's block prints besides its worker lines.
enum class Blocco {
    IntestazioneERighe,     // the header at the first record, then a line per worker
    SoloIntestazione,       // the header alone ends the block
    IntestazionePerRecord,  // one header per record, no worker lines
};

using ScriviIntestazione = void (*)(int azienda, const char* record);

void intestazioneSpettacolo(int azienda, const char*) {
    fnScriviRigaReport(azienda,
                       "Per  i seguenti dipendenti non verra' elaborata la denuncia Uniemens", 1);
    fnScriviRigaReport(azienda,
                       "perche' non risulta abilitato il modulo Lavoratori dello Spettacolo:", 0);
}

void intestazioneRecuperoL701(int azienda, const char*) {
    sbMessaggioRecuperoL701(azienda);
}

struct Motivo {
    int codice;
    Blocco blocco;
    // The header writer; none for the reasons whose header belongs to steps not yet present
    // (their blocks then print as those of a reason without a header).
    ScriviIntestazione intestazione;
};

// The reasons whose headers are written here; reasons 70 to 79 take the texts of the list's own
// module (fnMessaggioListaLavTmp).
constexpr Motivo motivi[] = {
    {MOTIVO_SPETTACOLO_NON_ABILITATO, Blocco::IntestazioneERighe, intestazioneSpettacolo},
    {MOTIVO_SETTIMANE_CIG_QUINQUENNIO, Blocco::SoloIntestazione,
     [](int azienda, const char*) { sbMessaggioQuinquennioMobile(azienda); }},
    {MOTIVO_SETTIMANE_BIENNIO, Blocco::IntestazionePerRecord, sbMessaggioBiennioMobile},
    {MOTIVO_RECUPERO_L701, Blocco::IntestazioneERighe, intestazioneRecuperoL701},
    {'G', Blocco::IntestazioneERighe,
     [](int azienda, const char*) { sbIntestazioneElencoIncompatibili(azienda); }},
    {MOTIVO_CONGEDO_PATERNITA, Blocco::IntestazioneERighe,
     [](int azienda, const char*) { sbIntestazioneCongedoPaternita(azienda); }},
    {MOTIVO_CONGEDO_PARENTALE_ORE, Blocco::IntestazioneERighe,
     [](int azienda, const char*) { sbIntestazioneCongedoParentaleOre(azienda); }},
    {MOTIVO_CONGEDO_PARENTALE_GIORNI, Blocco::IntestazioneERighe,
     [](int azienda, const char*) { sbIntestazioneCongedoParentaleGiorni(azienda); }},
    {MOTIVO_LEGGE_104, Blocco::IntestazioneERighe,
     [](int azienda, const char*) { sbIntestazioneLegge104(azienda); }},
};

const Motivo* cercaMotivo(int codice) {
    for (const Motivo& m : motivi)
        if (m.codice == codice) return &m;
    return nullptr;
}

void rigaLavoratore(int azienda, const char* record) {
    const std::string riga =
        fmt::format("- {:04d} {:>25.25} {:>25.25}", pds::intero(record, lt::LT_NUMERO),
                    campoTesto(record, lt::LT_COGNOME), campoTesto(record, lt::LT_NOME));
    fnScriviRigaReport(azienda, riga.c_str(), 0);
}

}  // namespace

void sbStampaElencoLavTmp(int azienda, int motivo) {
    isam::ArchivioAperto lista(env::KalGetEnv32("HOME") + "/lav_tmp", 'r', 'm');
    if (!lista) return;
    std::vector<char> record(static_cast<std::size_t>(lista.lunghezzaRecord()), ' ');
    *pds::posto(record.data(), lt::LT_TIPO) = static_cast<char>(motivo);
    pds::setIntero(record.data(), lt::LT_NUMERO, 0);
    const Motivo* m = cercaMotivo(motivo);
    // The other kinds: their explanation text, then the worker lines.
    const ScriviMessaggioLista messaggio = m == nullptr ? fnMessaggioListaLavTmp(motivo) : nullptr;
    bool primo = true;
    for (int rc = lista.leggiDaChiave(record);
         rc == 0 && *pds::posto(record.data(), lt::LT_TIPO) == static_cast<char>(motivo);
         rc = lista.leggiSuccessivo(record)) {
        if (m != nullptr && m->blocco == Blocco::IntestazionePerRecord) {
            if (m->intestazione != nullptr) m->intestazione(azienda, record.data());
            continue;
        }
        if (primo && m != nullptr && m->intestazione != nullptr)
            m->intestazione(azienda, record.data());
        if (primo && messaggio != nullptr) messaggio(azienda, record.data());
        if (m != nullptr && m->blocco == Blocco::SoloIntestazione) return;
        primo = false;
        rigaLavoratore(azienda, record.data());
    }
}

}  // namespace kal::filing
