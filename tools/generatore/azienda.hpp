#pragma once
// A payroll company of a generated installation, built by field name: its master records, its
// INPS position, the sender of its UniEmens file, its employees with their payslips of the year,
// the labour area's registry, and the payroll tables the monthly computation reads. The sample
// installation and the benchmarks build their companies with it, so that both compute the same
// kind of data.

#include <string>
#include <utility>
#include <vector>

#include "platform/base/codici_fiscali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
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

// An employee of the payroll, monthly paid (level "A" of the company's contract, qualification
// 1, town H501, INPS position 1), with one base payslip in the month `meseBusta`. The pay is the
// full-time monthly pay of the contract; a part-time employee has his percentage, is paid that
// share of it and works that share of the contract's weekly hours. A leaver has his last day in
// the month and the cause of the termination (INPS's code, "1B" a resignation); his payslip runs
// from the first of the month to that day.
struct Dipendente {
    Dipendente() = default;
    Dipendente(Persona p, int mese) : persona(std::move(p)), meseBusta(mese) {}

    Persona persona;
    int meseBusta = 0;
    int32_t assunzione = core::numeroGiorno(2020, 1, 1);
    core::Dec retribuzione = core::Dec::daIntero(2000);
    // Zero for full time.
    core::Dec percentualePartTime;
    int32_t cessazione = 0;
    std::string motivoCessazione;
    // The pay subject to contributions of the payslip when it is not the month's pay (a leaver's
    // last payslip, with his accruals); zero for the month's pay.
    core::Dec imponibile;
    // The working days paid (Monday to Saturday); zero for the 26 of a whole month.
    int giorniRetribuiti = 0;
    // The hours paid in the month, which the payslip's adjustment data give for a part-time
    // employee; zero for none.
    core::Dec oreMese;
    // The payslip of the month is left to the payslip engine: the builder writes the employee's
    // master data but neither his payslip nor its companions.
    bool bustaDalMotore = false;
};

// A collaborator of the company's collaborators' payroll ("/usr/sub/<company>"), a director of
// the company (relationship type "01") under one contract of the year started on `inizio`, paid
// one fee a month (`compenso`) by one base payslip on the 27th, on the payroll's INPS position 1.
// He is declared in INPS's separate management at the 2024 rate of those insured nowhere else and
// without the DIS-COLL contribution, 33.72 %, or, retired (other insurance "002", a direct
// pension), at the reduced 24 %.
struct Collaboratore {
    Persona persona;
    core::Dec compenso = core::Dec::daIntero(3000);
    int32_t inizio = core::numeroGiorno(2023, 5, 1);
    bool pensionato = false;
};

// A payee of the company's payments in the tax archives of the suite's other products (the "cin"
// folder set), paid once in the month and registered on the 10th: its fee, the relationship code
// of the tax product (1 a director or statutory auditor, 4 a member of a board or commission),
// the separate management's rate in hundredths (2400 the reduced one of those insured elsewhere,
// 3372 the full one) and the other insurance (301 the accountants' fund; 0 none).
struct Percipiente {
    Persona persona;
    core::Dec compenso;
    int codiceRapporto = 1;
    int aliquota = 2400;
    int altraAssicurazione = 0;
};

// The national contract the company applies: the payroll's code and level, the contract table's
// own three-character code of the contract and its code in CNEL's archive of national contracts
// (what the UniEmens file declares), the weekly hours of full time and whether it pays a 13th and
// a 14th month. Blank codes and zero hours leave them undeclared.
struct Contratto {
    std::string codice = "01";
    std::string livello = "A";
    std::string codiceProprio;
    std::string codiceCnel;
    core::Dec oreSettimanali;
    bool tredicesima = false;
    bool quattordicesima = false;
    // The full-time hours of a month, the divisor of the contract's hourly pay.
    core::Dec oreMensili;
};

// The data of an installation holding one company with one INPS position; the defaults are those
// of a plain generated company (the benchmarks' one).
struct Azienda {
    int codice = 1;
    int anno = 2024;
    std::string ragioneSociale = "ALFA SRL";
    std::string codiceFiscale = base::completaPartitaIva("0123456789");
    std::string matricolaInps = "1234567890";
    std::string descrizionePosizione = "ALFA SRL SEDE DI ROMA";
    // The sender of the UniEmens file: its code, the person responsible for sending and the
    // maker of the software that writes the file.
    int mittente = 1;
    std::string responsabileInvio = base::completaCodiceFiscale("RSSMRA80A01H501");
    std::string softwareHouse = base::completaPartitaIva("0123456789");
    std::string sedeInps = "7000";
    Contratto contratto;
    // The contribution rates of the position on the pay subject to contributions: the whole
    // rate due (company and worker shares) and the worker's share of it.
    core::Dec aliquotaTotale = *core::Dec::daTesto("9.19");
    core::Dec aliquotaLavoratore = *core::Dec::daTesto("9.19");
    // INPS's contribution type of the employees ("00" the ordinary one); blank leaves it
    // undeclared.
    std::string tipoContribuzione;
    // The workforce band of the company's sector (industry) in the sector-identification table
    // its qualification points to: 1 up to 15 employees, 2 from 16 to 50, 3 above 50.
    int fasciaSettore = 1;
    // The code of the employees' qualification in the qualification table, which names the
    // sector and the workforce band; two companies of different bands have one each.
    int qualifica = 1;
    // The company's operating units of the labour area (unit 1, 2, ... on position 1), each also a
    // productive unit; none when empty.
    std::vector<std::string> unitaOperative;
    std::vector<Dipendente> dipendenti;
    // Workers of the labour area's own registry, declared without a payslip (from 1 June 2023,
    // town H501, position 1).
    std::vector<Persona> registro;
    // The workers' cards of the labour area (registry "dip", year 0), by which a run on the
    // company finds the workers picked for it.
    std::vector<Persona> schede;
    // The collaborators' payroll of the company (written only when it has collaborators), its
    // INPS position and the tax product's code of the company as a withholding agent.
    std::vector<Collaboratore> collaboratori;
    std::string posizioneCollaboratori = "7000531875";
    // The payees of the tax archives (written only when there are some).
    std::vector<Percipiente> percipienti;
    std::string codiceSostituto = "SOSTIMP00000001 ";
};

// The sample installation's company: a small engineering company in Rome applying the
// metalworking industry's contract, with a full-time clerk, a part-time clerk and a clerk who
// resigns in March 2024.
Azienda aziendaEsempio();

// The sample installation's second company, company 0002: a metalworking workshop in Rome of 18
// employees (the band from 16 to 50, which pays the extraordinary wage supplement and may sign a
// solidarity contract) on the same contract, whose three clerks of the attendance sheet have
// their March 2024 payslips left to the payslip engine. Its own qualification (code 2) names
// its band.
Azienda aziendaPresenzeEsempio();

// The sample's foundry, company 0007: a metalworking company in Rome of 12 employees (the band up
// to 15, which pays the ordinary wage supplement) on the same contract, whose clerk of the
// attendance sheet is on ordinary CIG paid directly by INPS in March 2024; his payslip is left to
// the payslip engine. Its own qualification (code 70) names its band.
Azienda aziendaCigDirettaEsempio();

// A generated company of the sample's kind with `lavoratori` clerks (numbers 1 to `lavoratori`),
// the last `partTime` of them part-time at percentages from 30 % to 80 %, one full-time clerk
// leaving in the month when there are more than ten; the rates of a company of more than 50
// employees. With `busteDalMotore` the month's payslips of the clerks who stay are left to the
// payslip engine (their master data written, no payslip); the leaver keeps his written one.
Azienda aziendaGenerata(int lavoratori, int partTime, bool busteDalMotore = false);

// The records, one per archive kind.
pds::Record ditta(const Azienda& a);
pds::Record dittaLavoro(const Azienda& a);
// The operating unit `numero` (from 1) of the company, registered on position 1.
pds::Record unitaOperativa(const Azienda& a, int numero);
pds::Record mittente(const Azienda& a);
pds::Record posizioneInps(const Azienda& a);
// The company's master record of the unified registry, blank but for its key, tax code and name.
pds::Record anagraficaUnica(int codice, const std::string& codiceFiscale,
                            const std::string& denominazione);
pds::Record dipendente(const Azienda& a, const Dipendente& d);
pds::Record datiSupplementari(const Azienda& a, int numero);
// The base payslip ('B', kind "B", number 0) of the employee's month and its companions: the
// pay items ('C'), the other data ('D') and the new-adjustment data ('E') in abuste, the S data.
pds::Record busta(const Azienda& a, const Dipendente& d);
pds::Record vociBusta(const Azienda& a, const Dipendente& d);
pds::Record datiBusta(const Azienda& a, const char* lettera, int dipendente, int mese);
// The payslip's new-adjustment data ('E'): the contribution type of the company's employees and
// the employee's hours of the month.
pds::Record datiNuovoConguaglio(const Azienda& a, const Dipendente& d);
pds::Record datiSBusta(const Azienda& a, int dipendente, int mese);

// The message that refuses the first tax code of the company that fails its check (the company's,
// the sender's, the software house's, a worker's, a collaborator's or a payee's), naming whose
// it is; empty when every one is right.
std::string codiceFiscaleErrato(const Azienda& a);

// Writes every archive of the company into the installation made current (settings already
// pointing at it), replacing what was there: with collaborators also the collaborators' payroll
// ("/usr/sub"), with payees also the tax archives ("/usr/cin"); 0 done, non-zero on failure with
// a message on the standard error. A company holding a tax code that fails its check is refused
// before anything is written.
int creaAzienda(const Azienda& a);

// Adds a further company to the installation made current, in which creaAzienda wrote the first
// one: its master records, INPS position, labour-area records and qualification join the shared
// archives (the sender, the INPS office, the contract, sector and calendar tables are the first
// company's), and its own folders are written as creaAzienda writes them. Neither collaborators
// nor payees. 0 done, non-zero on failure with a message on the standard error.
int aggiungiAzienda(const Azienda& a);

}  // namespace kal::generatore
