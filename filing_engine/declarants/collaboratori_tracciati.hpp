#pragma once
// Offsets of the collaborators' records read by the collaborator builders: the collaborator
// payslip ("/usr/sub/<company>/buste"), the collaborator's master record
// ("/usr/sub/<company>/dip"), his contract and the collaborators' INPS position
// ("/usr/sub/base/inps").

namespace kal::filing::collaboratori {

// Collaborator payslip.
inline constexpr int BUSTA_CODICE_CONTRIBUTO = 116;   // 2-byte, key of "/usr/sub/base/contrib"
inline constexpr int BUSTA_NUMERO_POSIZIONE = 162;    // 2-byte
inline constexpr int BUSTA_IMPORTO_A = 454;           // decimal, + 7 for the second contribution
inline constexpr int BUSTA_IMPORTO_B = 363;           // decimal, + 7 for the second contribution
inline constexpr int BUSTA_IMPONIBILE = 649;          // decimal, first contribution
inline constexpr int BUSTA_IMPONIBILE_SECONDO = 803;  // decimal, second contribution
inline constexpr int BUSTA_ALIQUOTA = 726;            // decimal, + 7 for the second contribution
inline constexpr int BUSTA_DATA_PAGAMENTO = 1526;
inline constexpr int BUSTA_DATA_INIZIO = 1540;
inline constexpr int BUSTA_DATA_FINE = 1554;
inline constexpr int BUSTA_ALIQUOTA_SECONDO_RECORD = 1740;    // decimal
inline constexpr int BUSTA_IMPONIBILE_FORZATO = 1847;         // decimal
inline constexpr int BUSTA_IMPONIBILE_SECONDO_RECORD = 1854;  // decimal
inline constexpr int PASSO_CONTRIBUTO = 7;
inline constexpr int LUNGHEZZA_DECIMALE = 7;

// Collaborator's master record.
inline constexpr int COLL_CODICE = 2;  // 2-byte
inline constexpr int COLL_COGNOME = 6;
inline constexpr int COLL_NOME = 31;
inline constexpr int LUNGHEZZA_NOMINATIVO = 25;
inline constexpr int COLL_SOSPENSIONE_DA_POSIZIONE = 1723;  // 'S'
inline constexpr int COLL_CODICE_DENUNCIA = 1970;           // 4 characters

// Collaborator's contract.
inline constexpr int CONTR_CARATTERI = 66;          // 3 characters
inline constexpr int CONTR_MEZZO_IMPONIBILE = 173;  // 'S'
inline constexpr int CONTR_DATA_MEZZO_IMPONIBILE = 174;
inline constexpr int CONTR_TIPO_RAPPORTO = 254;  // 2 characters
inline constexpr int CONTR_ATTIVITA = 256;       // 2 characters
inline constexpr int CONTR_TIPO_SECONDO = 315;   // 2 characters

// Collaborators' INPS position.
inline constexpr int POS_TIPO = 0, POS_AZIENDA = 1, POS_NUMERO = 3;
inline constexpr int POS_CODICE_SOSPENSIONE = 487;  // 2 characters
// The part of a position record the builders keep.
inline constexpr int LUNGHEZZA_POSIZIONE_COLLABORATORE = 512;

// Contribution table "/usr/sub/base/contrib".
inline constexpr int CONTRIB_ALIQUOTA = 89;  // decimal

}  // namespace kal::filing::collaboratori
