#pragma once
// The explanation texts of the warning lists of the employees' run ("lav_tmp", printed kind by
// kind at the end of a company): each kind's numbered message, which the list's worker lines
// then follow. The kinds are the first byte of the list's records.

namespace kal::filing {

// Kinds whose text is written here.
enum : int {
    LISTA_QUALIFICA_INCOMPATIBILE = 70,
    LISTA_DECORRENZA_SETTORE = 72,
    LISTA_QUINQUENNIO_MOBILE = 73,
    LISTA_FERIE_ROL = 75,
    LISTA_TABELLA_INDENNITA_INPS = 76,
    LISTA_TABELLA_IDENTIFICATIVO_SETTORE = 77,
    LISTA_COPERTURA_MV4_MV5 = 78,
    LISTA_ESONERO_L92_2012 = 79,
};

// Reason codes of the run's warning lists (the character code of the list's letter).
enum : int {
    MOTIVO_SPETTACOLO_NON_ABILITATO = 'C',
    MOTIVO_SETTIMANE_CIG_QUINQUENNIO = 'I',
    MOTIVO_SETTIMANE_BIENNIO = 'J',
    MOTIVO_RECUPERO_L701 = 'E',
    MOTIVO_CONGEDO_PATERNITA = 'P',
    MOTIVO_CONGEDO_PARENTALE_ORE = 'Q',
    MOTIVO_CONGEDO_PARENTALE_GIORNI = 'R',
    MOTIVO_LEGGE_104 = 'S',
};

// Worker fields incompatible with the qualification code (kind 70).
void sbMessaggioQualificaIncompatibile(int azienda);
// No validity of the sector table of the qualification for the month: no relief (kind 72).
void sbMessaggioDecorrenzaSettore(int azienda);
// The weeks of the moving five years went past the limit of the general table (kind 1 of "6"
// in "/usr/pag/base/tabe", integers at 308 and 310); nothing when the table cannot be read
// (kind 73, written once, without worker lines).
void sbMessaggioQuinquennioMobile(int azienda);
// Holiday and leave variations too old to be carried (kind 75).
void sbMessaggioFerieRol(int azienda, const char* record);
// No indemnity table in the employee master (kind 76, the list "L").
void sbMessaggioTabellaIndennita(int azienda);
// No sector-identification table (kind 77, the list "M").
void sbMessaggioTabellaSettore(int azienda);
// Days covered by MV4/MV5 without the fiscal code of the person assisted (kind 78).
void sbMessaggioCoperturaMV4_MV5(int azienda);
// Employees under the L.92/2012 exemption, incompatible with the under-36 ones (kind 79).
void sbMessaggioEsoneroL92_2012(int azienda);

// The message writer of a list kind (`record`: the list's first record of the kind), or null for
// a kind whose text is not written here.
using ScriviMessaggioLista = void (*)(int azienda, const char* record);
ScriviMessaggioLista fnMessaggioListaLavTmp(int tipo);

}  // namespace kal::filing
