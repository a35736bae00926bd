#include "filing_desk/core/tabelle_codici.hpp"

#include <fmt/format.h>

#include <vector>

#include "filing_desk/core/cartelle_applicazione.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/base/attemens.hpp"
#include "platform/descriptors/base/comuni.hpp"
#include "platform/descriptors/base/sedinps.hpp"
#include "platform/descriptors/base/tabcld.hpp"
#include "platform/descriptors/base/tiprapp.hpp"
#include "platform/descriptors/base/tqual.hpp"
#include "platform/descriptors/lav/tipol.hpp"
#include "platform/descriptors/lav/codcontr.hpp"
#include "platform/descriptors/lav/codsind.hpp"
#include "platform/descriptors/lav/ctcla.hpp"
#include "platform/descriptors/lav/ctclacp.hpp"
#include "platform/descriptors/lav/qualprof.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace kal::desk {

namespace {

constexpr int TESTO = 0;
constexpr int INTERO = 1;

struct Campo {
    const char* nome;
    int tipo;
    int offset;
    int lunghezza;
};

// A field of the look-up under its own name, where the catalogue lays it.
Campo campo(const char* nome, const pds::Campo& c) {
    return {nome, c.tipo == pds::TipoCampo::Intero ? INTERO : TESTO, c.offset, c.lunghezza};
}

// A table, the key it is read by and the words of its error boxes.
struct Tabella {
    const char* archivio;
    int chiave;
    bool perBuffer;                // read by the buffer's key (else by the key fields)
    const char* testoApertura;     // after "Errore <n>"
    const char* testoLettura;      // after "Errore <n>"
    bool senzaArchivioSilenzioso;  // a table whose handle is not valid ends the test silently
};

void errore(const std::string& testo) {
    base::Messaggio messaggio;
    messaggio.genere = base::GenereMessaggio::Errore;
    messaggio.testo = testo;
    messaggio.titolo = "Errore !!";
    base::servizioMessaggi().mostra(messaggio);
}

// Reads the key: the fields are declared, the first `valori.size()` of them set in order. The
// record read is left in `record`; true when found.
bool leggi(const Tabella& t, const std::vector<Campo>& campi,
           const std::vector<std::string>& valori, toolbox::AISRecord& record) {
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable(t.archivio, 1, 1, t.chiave)) {
        errore(fmt::format("Errore <{}{}", archivio.ErroreIsam(), t.testoApertura));
        return false;
    }
    if (archivio.NumeroArchivio() < 0 && t.senzaArchivioSilenzioso) return false;
    for (const Campo& c : campi)
        record.AggiungiCampo(c.nome, c.tipo, c.offset, c.lunghezza, c.lunghezza, 0);
    record.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    for (std::size_t i = 0; i < valori.size() && i < campi.size(); ++i) {
        toolbox::RecordField* f = record.Campo(campi[i].nome);
        if (campi[i].tipo == INTERO)
            f->ImpostaIntero(std::stol(valori[i]));
        else
            f->ImpostaValore(valori[i]);
    }
    const int stato = t.perBuffer ? record.Refresh() : record.Reposition();
    if (stato < 0) {
        errore(fmt::format("Errore <{}{}", record.ErroreIsam(), t.testoLettura));
        return false;
    }
    return stato == 0;
}

bool esiste(const Tabella& t, const std::vector<Campo>& campi,
            const std::vector<std::string>& valori) {
    toolbox::AISRecord record(0);
    return leggi(t, campi, valori, record);
}

constexpr const char* APERTURA = "> in apertura archivio.";
constexpr const char* LETTURA = "> in lettura record.";
constexpr const char* LETTURA_ESCLAMATIVO = "> in lettura record!";

}  // namespace

bool fnLeggiDescrizioneCtcla(const std::string& lettera, const std::string& codice,
                             std::string& descrizione) {
    toolbox::AISRecord record(0);
    if (!leggi({"/usr/lav/base/ctcla", 1, false, APERTURA, LETTURA, false},
               {campo("TR", pds::ctcla::CTCLA_TR), campo("COD", pds::ctcla::CTCLA_COD),
                campo("DES", pds::ctcla::CTCLA_DES)},
               {lettera, codice}, record))
        return false;
    descrizione = record.Campo("DES")->Valore();
    return true;
}

bool fnEsisteCodiceCtclacp(const std::string& codice) {
    return esiste({"/usr/lav/base/ctclacp", 1, false, APERTURA, LETTURA, false},
                  {campo("TR", pds::ctclacp::CTCLACP_TR), campo("COD", pds::ctclacp::CTCLACP_COD)},
                  {"C", codice});
}

bool fnLeggiSedeInps(const std::string& codice, std::string& descrizione) {
    descrizione.clear();
    toolbox::AISRecord record(0);
    if (!leggi({"/usr/base/sedinps", 0, false, "> in apertura archivio \"\\usr\\base\\sedinps\"",
                LETTURA_ESCLAMATIVO, true},
               {campo("INPSTR", pds::sedinps::INPSTR), campo("INPSCOD", pds::sedinps::INPSCOD),
                campo("INPSCOM", pds::sedinps::INPSCOM)},
               {"B", codice}, record))
        return false;
    descrizione = record.Campo("INPSCOM")->Valore();
    return true;
}

bool fnEsisteCodiceComune(std::string& codice) {
    toolbox::AISRecord record(0);
    if (!leggi({"/usr/base/comuni", 0, false, "> in apertura archivio \"\\usr\\base\\comuni\"",
                LETTURA_ESCLAMATIVO, true},
               {campo("COCODICE", pds::comuni::CO_CODICE)}, {codice}, record))
        return false;
    codice = record.Campo("COCODICE")->Valore();
    return true;
}

bool fnEsisteCodiceContratto(const std::string& codice) {
    return esiste(
        {"/usr/lav/base/codcontr", 0, false, "> in apertura archivio: /usr/lav/base/codcontr",
         LETTURA_ESCLAMATIVO, true},
        {campo("CDITREC", pds::codcontr::CC_TIPO), campo("CDICOINP", pds::codcontr::CC_CODICE)},
        {"A", codice});
}

bool fnEsisteQualifica(const std::string& sezione, const std::string& qualifica) {
    return esiste(
        {"/usr/base/tqual", 0, false, "> in apertura archivio \"\\usr\\base\\tqual\"",
         LETTURA_ESCLAMATIVO, true},
        {campo("CODSEZ", pds::tqual::TQL_TIPO), campo("CODQUAL", pds::tqual::TQL_CATEGORIA)},
        {sezione, qualifica});
}

bool fnEsisteCodiceTabcld(const std::string& codice) {
    return esiste(
        {"/usr/base/tabcld", 0, false, "> in apertura archivio \"\\usr\\base\\tabcld\"",
         LETTURA_ESCLAMATIVO, true},
        {campo("TABCLDTREC", pds::tabcld::TABCLDTREC), campo("TABCLDCOD", pds::tabcld::TABCLDCOD)},
        {"A", codice});
}

bool fnEsisteCodiceTipol(const std::string& codice) {
    return esiste(
        {"/usr/lav/base/tipol", 0, false, "> in apertura archivio \"\\usr\\lav\\base\\tipol\"",
         LETTURA_ESCLAMATIVO, true},
        {campo("TIPOL_TREC", pds::tipol::TIPOL_TREC), campo("TIPOL_COD", pds::tipol::TIPOL_COD)},
        {"L", codice});
}

bool fnEsisteTipoRapporto(const std::string& codice) {
    return esiste({"/usr/base/tiprapp", 0, false, "> in apertura archivio \"\\usr\\base\\tiprapp\"",
                   LETTURA_ESCLAMATIVO, true},
                  {campo("TIPRAPPTR", pds::tiprapp::TIPRAPPTR),
                   campo("TIPRAPPANNO", pds::tiprapp::TIPRAPPANNO),
                   campo("TIPRAPPCODICE", pds::tiprapp::TIPRAPPCODICE)},
                  {"A", "0", codice});
}

bool fnEsisteCodiceAttemens(const std::string& codice) {
    return esiste({"/usr/base/attemens", 0, false,
                   "> in apertura archivio \"\\usr\\base\\attemens\"", LETTURA_ESCLAMATIVO, true},
                  {campo("ATTEMENSTR", pds::attemens::ATTEMENSTR),
                   campo("ATTEMENSANNO", pds::attemens::ATTEMENSANNO),
                   campo("ATTEMENSCODICE", pds::attemens::ATTEMENSCODICE)},
                  {"A", "0", codice});
}

bool fnEsisteQualificaProfessionale(const std::string& codice) {
    return esiste(
        {"/usr/lav/base/qualprof", 0, false, APERTURA, LETTURA, false},
        {campo("TR", pds::qualprof::QUALPROF_TIPO), campo("COD", pds::qualprof::QUALPROF_CODICE)},
        {"A", codice});
}

bool fnEsisteCodiceSindacale(const std::string& codice) {
    return esiste({"/usr/lav/base/codsind", 0, false, APERTURA, LETTURA, false},
                  {campo("TR", pds::codsind::CS_TIPO), campo("COD", pds::codsind::CS_SINDACATO)},
                  {"A", codice});
}

bool fnLeggiDipendenteAzienda(int16_t codiceAzienda, int16_t anno, const std::string& codiceFiscale,
                              std::string& cognome, std::string& nome) {
    // The registry's worker key (kind, card year, tax code, employee code): the first card of the
    // year with the tax code, whatever its employee code.
    const std::string percorso = fnCartellaAzienda(codiceAzienda, "lav") + "/dip";
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable(percorso, 1, 1, pds::dip::CHIAVE_LAVORATORE)) {
        errore(fmt::format("Errore <{}> in apertura archivio \"dip\"", archivio.ErroreIsam()));
        return false;
    }
    if (archivio.NumeroArchivio() < 0) return false;
    toolbox::AISRecord record(0);
    for (const Campo& c :
         {campo("DATR", pds::dip::DIP_TIPO), campo("DAANCON", pds::dip::DIP_ANNO),
          campo("DACODFI", pds::dip::DIP_CODICE_LAVORATORE), campo("DACOD", pds::dip::DIP_NUMERO),
          campo("DACOGN", pds::dip::DIP_COGNOME), campo("DANOME", pds::dip::DIP_NOME)})
        record.AggiungiCampo(c.nome, c.tipo, c.offset, c.lunghezza, c.lunghezza, 0);
    record.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    if (!record.Campo("DACODFI")->ImpostaValore(codiceFiscale)) return false;
    record.Campo("DATR")->ImpostaValore("A");
    record.Campo("DAANCON")->ImpostaIntero(anno);
    record.Campo("DACOD")->ImpostaIntero(0);
    const int stato = record.Requery();
    if (stato < 0) {
        errore(fmt::format("Errore <{}{}", record.ErroreIsam(), LETTURA_ESCLAMATIVO));
        return false;
    }
    if (stato != 0 || record.Campo("DATR")->Valore() != "A" ||
        record.Campo("DAANCON")->Intero() != anno ||
        record.Campo("DACODFI")->Valore() != codiceFiscale)
        return false;
    cognome = record.Campo("DACOGN")->Valore();
    nome = record.Campo("DANOME")->Valore();
    return true;
}

}  // namespace kal::desk
