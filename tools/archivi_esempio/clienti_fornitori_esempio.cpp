// The sample customers and suppliers of company 12: accounts of the customers' ledger account
// 4.10 and of the suppliers' 8.20, with valid fiscal codes and VAT numbers.

#include <fmt/format.h>

#include "archive_objects/clienti_fornitori/anagrafiche_cli_for.hpp"
#include "archive_objects/clienti_fornitori/cli_for.hpp"
#include "platform/descriptors/uniarc01/anagrafiche_clienti_fornitori.hpp"
#include "platform/descriptors/uniarc01/clienti_fornitori.hpp"
#include "tools/archivi_esempio/esempi_archivi.hpp"

namespace kal::archivi::esempio {

namespace {

// One row feeds two archives: the ledger accounts use group, account and code, the master data
// only type and code. For a company the surname holds the business name and the name stays empty.
struct ContoEsempio {
    int tipo;  // 1 customer, 2 supplier
    int gruppo, conto, codice;
    const char* cognome;
    const char* nome;
    const char* partitaIva;
    const char* codiceFiscale;
    const char* indirizzo;
    const char* cap;
    const char* comune;
    const char* provincia;
    const char* dittaIndividuale;  // "N" company, "S" natural person
};

// Codes restart for each type, so customer 1 and supplier 1 are different subjects. Customer 3 is
// also named by the sample aggregations and deadlines, and supplier 1 by the deadlines, so these
// codes must stay in step with those tables.
const ContoEsempio CONTI[] = {
    {1, 4, 10, 1, "ROSSI", "MARIO", "", "RSSMRA80A01H501U", "VIA APPIA NUOVA 12", "00183", "ROMA",
     "RM", "S"},
    {1, 4, 10, 2, "BIANCHI", "LAURA", "", "BNCLRA85M41F205C", "CORSO BUENOS AIRES 40", "20124",
     "MILANO", "MI", "S"},
    {1, 4, 10, 3, "EDILIZIA ALFA SRL", "", "01234567897", "01234567897", "VIA ROMA 5", "10121",
     "TORINO", "TO", "N"},
    {2, 8, 20, 1, "FORNITURE BETA SPA", "", "12345678903", "12345678903", "VIA EMILIA 200", "40026",
     "IMOLA", "BO", "N"},
    {2, 8, 20, 2, "VERDI", "GIUSEPPE", "07654321012", "VRDGPP75C15L219H", "VIA GARIBALDI 8",
     "10122", "TORINO", "TO", "S"},
};

// The master data of the same subjects, with their residence, VAT position and legal nature.
std::string scriviAnagrafiche(const std::string& radiceDati) {
    const auto& t = pds::uniarc01::cfana::anagrafiche;
    const auto& v = pds::uniarc01::cfana::variazioni;
    const std::string cartella = fmt::format("{}/Cont/{:05d}", radiceDati, AZIENDA_ESEMPIO);
    // CFAna and CFAnaV have different layouts, so each path travels with its own, once for the
    // template and once for the company's folder.
    for (const auto& [percorso, tracciato] :
         {std::pair{radiceDati + "/Cont/Idx/CFAna", &t},
          std::pair{radiceDati + "/Cont/Idx/CFAnaV", &v}, std::pair{cartella + "/CFAna", &t},
          std::pair{cartella + "/CFAnaV", &v}}) {
        const std::string errore = costruisciArchivio(percorso, *tracciato);
        if (!errore.empty()) return errore;
    }
    cUniBusCFANA a;
    a.ImpostaCodiceAzienda(AZIENDA_ESEMPIO);
    if (a.OpenArchivio(3, 1, 0) < 0) return "CFAna non si apre";
    for (const auto& k : CONTI) {
        a.SetDefault(k.tipo, true);
        // Group and account do not enter this key. The record type derived from the customer or
        // supplier type keeps the two subjects with code 1 apart.
        a.SetKey0(cUniBusCFANA::TipoRecord(k.tipo), k.codice);
        a.ImpostaFldCognomeCF(k.cognome);
        // The surname goes into two fields, the displayed one and the key one, which must be
        // changed together.
        a.ImpostaFldCognomeKey(k.cognome);
        a.ImpostaFldNomeCF(k.nome);
        a.ImpostaFldPartitaIvaCF(k.partitaIva);
        a.ImpostaFldCodiceFiscaleCF(k.codiceFiscale);
        a.ImpostaFldIndirizzoCF(k.indirizzo);
        a.ImpostaFldCap(k.cap);
        a.ImpostaFldComuneCF(k.comune);
        a.ImpostaFldProvincia(k.provincia);
        a.ImpostaFldCodiceIso("IT");
        a.ImpostaFldCodiceIsoSede("IT");
        a.ImpostaFldSoggettoResidente(1);
        // The view compares the characters, whereas comparing the two char pointers with == would
        // compare addresses.
        const bool societa = std::string_view(k.dittaIndividuale) == "N";
        a.ImpostaFldNatura(societa ? 2 : 1);
        // Legal nature and VAT position are decided separately. EDILIZIA ALFA gets nature 2 and
        // type 1, VERDI, a natural person with a VAT number, gets 1 and 1, and ROSSI, who has
        // none, gets 1 and 2.
        a.ImpostaFldTipoSoggetto(std::string_view(k.partitaIva).empty() ? 2 : 1);
        if (a.Save(2) != 0) return fmt::format("anagrafica {} non scritta", k.codice);
    }
    a.CloseArchivio();
    if (a.Error()->ErrorCount() != 0) return a.Error()->Voci()[0].membro;
    return {};
}

}  // namespace

// Builds the ledger archive, fills it with customers and then suppliers, and leaves the master
// data for last, so a failure in the accounts means that no master data is written.
std::string scriviClientiFornitori(const std::string& radiceDati) {
    const auto& tracciato = pds::uniarc01::ape::clienti;
    std::string errore = costruisciArchivio(radiceDati + "/Cont/Idx/Ape", tracciato);
    if (errore.empty())
        errore = costruisciArchivio(fmt::format("{}/Cont/{:05d}/Ape", radiceDati, AZIENDA_ESEMPIO),
                                    tracciato);
    if (!errore.empty()) return errore;
    // Both types share the one Ape archive, which is built before this loop: building it inside
    // would replace it and lose the customers when the suppliers' turn came. The object is new for
    // each type because the type is set before opening.
    for (int tipo : {1, 2}) {
        cUniBusCliFor c;
        c.ImpostaCodiceAzienda(AZIENDA_ESEMPIO);
        c.ImpostaTipoArchivio(tipo);
        if (c.OpenArchivio(3, 1, 0) < 0) return "Ape non si apre";
        for (const auto& k : CONTI) {
            // The table mixes both types, so the first pass writes three rows and the second two.
            if (k.tipo != tipo) continue;
            c.SetDefault(true);
            // The full ledger position forms the key with the record type, for example 4, 10, 3
            // for EDILIZIA ALFA.
            c.SetKey0(c.GetValueTipoRecordFromEnum(tipo), k.gruppo, k.conto, k.codice);
            c.ImpostaFldCognome(k.cognome);
            c.ImpostaFldNome(k.nome);
            c.ImpostaFldPartitaIva(k.partitaIva);
            c.ImpostaFldCodiceFiscale(k.codiceFiscale);
            c.ImpostaFldIndirizzo(k.indirizzo);
            c.ImpostaFldCap(k.cap);
            c.ImpostaFldComune(k.comune);
            c.ImpostaFldProvincia(k.provincia);
            c.ImpostaFldCodiceIso("IT");
            // The table holds the stored letter, "S" or "N", while the setter takes the
            // enumeration value, hence the conversion.
            c.ImpostaFldDittaIndividuale(c.GetEnumDittaIndividualeFromValue(k.dittaIndividuale));
            if (c.Save(2) != 0) return fmt::format("conto {} non scritto", k.codice);
        }
        c.CloseArchivio();
        if (c.Error()->ErrorCount() != 0) return c.Error()->Voci()[0].membro;
    }
    return scriviAnagrafiche(radiceDati);
}

}  // namespace kal::archivi::esempio
