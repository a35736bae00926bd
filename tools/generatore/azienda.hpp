#pragma once
// A payroll company of a generated installation, built by field name: its master records, its
// INPS position, the sender of its UniEmens file, its employees with their payslips of the year,
// the labour area's registry, and the payroll tables the monthly computation reads. The sample
// installation and the benchmarks build their companies with it, so that both compute the same
// kind of data.

#include <string>
#include <vector>

#include "platform/base/codici_fiscali.hpp"
#include "platform/descriptors/record.hpp"

namespace kal::generatore {

// The tax code of the n-th generated worker (surname "COGNOME" and a number, name "NOME", born in
// Rome), with its check letter: every n from 0 to 13,439 has a code of its own, the year of birth
// from 1960 to 1999 turning first, then the month, then the day from 1 to 28.
std::string codiceFiscaleLavoratore(int n);

// The VAT number of the n-th generated company: n in its first ten digits, then the check digit.
std::string partitaIvaAzienda(int n);

// A worker as the registries name him.
struct Persona {
    int numero = 0;
    std::string cognome;
    std::string nome;
    std::string codiceFiscale;
};

// An employee of the payroll, hired on 1 January 2020 (contract "01", level "A", qualification 1,
// town H501, INPS position 1), with one base payslip of 2,000.00 in the month `meseBusta`.
struct Dipendente {
    Persona persona;
    int meseBusta = 0;
};

// The data of an installation holding one company with one INPS position; the defaults are the
// sample company's.
struct Azienda {
    int codice = 1;
    int anno = 2024;
    std::string ragioneSociale = "ALFA SRL";
    std::string codiceFiscale = base::completaPartitaIva("0123456789");
    std::string matricolaInps = "1234567890";
    std::string descrizionePosizione = "ALFA SRL SEDE DI ROMA";
    // The sender of the UniEmens file: its code and the person responsible for sending.
    int mittente = 1;
    std::string responsabileInvio = base::completaCodiceFiscale("RSSMRA80A01H501");
    std::string sedeInps = "7000";
    std::vector<Dipendente> dipendenti;
    // Workers of the labour area's own registry, declared without a payslip (from 1 June 2023,
    // town H501, position 1).
    std::vector<Persona> registro;
    // The workers' cards of the labour area (registry "dip", year 0), by which a run on the
    // company finds the workers picked for it.
    std::vector<Persona> schede;
};

// The records, one per archive kind.
pds::Record ditta(const Azienda& a);
pds::Record dittaLavoro(const Azienda& a);
pds::Record mittente(const Azienda& a);
pds::Record posizioneInps(const Azienda& a);
// The company's master record of the unified registry, blank but for its key and tax code.
pds::Record anagraficaUnica(int codice, const std::string& codiceFiscale);
pds::Record dipendente(const Azienda& a, const Persona& p);
pds::Record datiSupplementari(const Azienda& a, int numero);
// The base payslip ('B', kind "B", number 0) of the employee's month and its companions: the
// pay items ('C'), the other data ('D') and the new-adjustment data ('E') in abuste, the S data.
pds::Record busta(const Azienda& a, int dipendente, int mese);
pds::Record vociBusta(const Azienda& a, int dipendente, int mese);
pds::Record datiBusta(const Azienda& a, const char* lettera, int dipendente, int mese);
pds::Record datiSBusta(const Azienda& a, int dipendente, int mese);

// Writes every archive of the company into the installation made current (settings already
// pointing at it), replacing what was there; 0 done, non-zero on failure with a message on the
// standard error.
int creaAzienda(const Azienda& a);

}  // namespace kal::generatore
