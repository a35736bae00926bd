/*
 * Looks codes up in one of two tables read with the same record layout. The mapping decides the
 * table, by a scan of codtele, except in fnLeggiCodiceDM10, where the first character of the code
 * decides. Each look-up opens the archive itself and gives its number to an AISRecord before
 * reading, so nothing is shared between calls. Validation and the F5 list both go through
 * fnTabellaMappaDM10, which keeps them on the same table for one mapping.
 */
#include "filing_desk/core/codici_dm10.hpp"

#include <algorithm>

#include "filing_desk/core/viste_lavoratori.hpp"
#include "platform/base/file.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk {

namespace {

namespace cd = pds::codm10;

constexpr const char* TABELLA_DICHIARAZIONE = "/usr/lav/base/codtele";
constexpr std::size_t LUNGHEZZA_CODICE = 4;
constexpr std::size_t LUNGHEZZA_CHIAVE_DM10 = 2048;

// The DM10 table of the payroll area when it is installed, else the labour area's: the same
// choice as the engine's.
std::string tabellaDM10() {
    return base::Exists("/usr/pag/base/codm10.dat") ? "/usr/pag/base/codm10"
                                                    : "/usr/lav/base/codm10";
}

// A list that is not empty takes precedence and `codice` is then ignored; without a list, a number
// of 0 or less accepts every mapping.
bool dellaMappatura(const MappaturaDM10& m, long mappa) {
    if (!m.lista.empty()) return std::find(m.lista.begin(), m.lista.end(), mappa) != m.lista.end();
    return m.codice <= 0 || mappa == m.codice;
}

}  // namespace

bool fnEsisteMappaDM10(const MappaturaDM10& mappatura, const std::string& percorso) {
    toolbox::AISArchivio archivio;
    archivio.OpenTable(percorso, 1, 1);
    if (archivio.NumeroArchivio() < 0) return false;
    toolbox::AISRecord codice(cd::tracciato);
    codice.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    for (int rc = codice.Requery(); rc == 0; rc = codice.MoveNext()) {
        const long mappa = codice.Campo(cd::CDM_SEZIONE.nome)->Intero();
        // A single number is compared exactly here, unlike in dellaMappatura: with `codice` 0 a
        // record of mapping 5 does not count, so 0 does not select codtele merely because that
        // table has records.
        if (!mappatura.lista.empty() ? dellaMappatura(mappatura, mappa) : mappa == mappatura.codice)
            return true;
    }
    return false;
}

std::string fnTabellaMappaDM10(const MappaturaDM10& mappatura) {
    return fnEsisteMappaDM10(mappatura, TABELLA_DICHIARAZIONE) ? TABELLA_DICHIARAZIONE
                                                               : tabellaDM10();
}

bool fnValidaCodiceDM10(const MappaturaDM10& mappatura, const std::string& codice) {
    toolbox::AISArchivio archivio;
    archivio.OpenTable(fnTabellaMappaDM10(mappatura), 1, 1);
    if (archivio.NumeroArchivio() < 0) return false;
    toolbox::AISRecord voce(cd::tracciato);
    voce.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    // The code is the search key, so it must be set before Refresh; a code the field refuses ends
    // the test without a read.
    if (!voce.Campo(cd::CDM_CODICE.nome)->ImpostaValore(codice) || voce.Refresh() != 0)
        return false;
    return dellaMappatura(mappatura, voce.Campo(cd::CDM_SEZIONE.nome)->Intero());
}

bool fnLeggiCodiceDM10(const std::string& codice, std::string& record) {
    toolbox::AISArchivio archivio;
    archivio.OpenTable(!codice.empty() && codice[0] == '*' ? TABELLA_DICHIARAZIONE : tabellaDM10(),
                       1, 1);
    if (archivio.NumeroArchivio() < 0) return false;
    toolbox::AISRecord voce(cd::tracciato);
    voce.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    if (!voce.Campo(cd::CDM_CODICE.nome)->ImpostaValore(codice) || voce.Reposition(true) != 0)
        return false;
    record = voce.Buffer();
    return true;
}

void sbVistaCodiciDM10(const MappaturaDM10& mappatura, toolbox::AISRecord& record,
                       const std::string& nomeCampo) {
    toolbox::RecordField* campo = record.Campo(nomeCampo);
    if (campo == nullptr) return;
    // The key goes in with the current code at its start, "AB" becoming "AB" and 2,046 blanks, and
    // the chosen code is taken from its first four characters when Mostra returns 0.
    std::string chiave(LUNGHEZZA_CHIAVE_DM10, ' ');
    const std::string attuale = campo->Valore().substr(0, LUNGHEZZA_CODICE);
    chiave.replace(0, attuale.size(), attuale);
    cFiltraVistaDM10 filtro;
    if (!mappatura.lista.empty())
        filtro.ArrayCodFiltro = mappatura.lista;
    else
        filtro.CodFiltro = mappatura.codice;
    ui::VistaTabella vista;
    vista.ImpostaFiltro(&filtro);
    if (vista.Mostra("lavcdmv1", env::percorsoReale(fnTabellaMappaDM10(mappatura)), chiave, "",
                     1) == 0)
        campo->ImpostaValore(chiave.substr(0, LUNGHEZZA_CODICE));
}

}  // namespace kal::desk
