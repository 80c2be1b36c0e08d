#pragma once
//! A text INI file: "[Section]" lines and "Key=Value" lines, ";" comments,
//! names matched without regard to letter case. Every write goes to the file
//! at once (unless inside BeginUpdate/EndUpdate, which writes once at the end).

#include "base/DateTimeText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace glacimo {

class TkemTextIniFile {
public:
    //! Most lines ReadStringList builds, whatever count the file claims.
    static constexpr std::int32_t MaxTextListLines = 100000;

    //! Opens `fileName`; a missing file reads as empty and is created by the
    //! first write.
    explicit TkemTextIniFile(const std::string& fileName);

    const std::string& FileName() const { return FFileName; }

    std::string ReadString(const std::string& Section, const std::string& Ident, const std::string& Default) const;
    void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
    //! Decimal text, or hexadecimal after "0x"; text that does not parse gives Default.
    std::int32_t ReadInteger(const std::string& Section, const std::string& Ident, std::int32_t Default) const;
    void WriteInteger(const std::string& Section, const std::string& Ident, std::int32_t Value);
    //! Read as an integer, non-zero is true; written "1" or "0".
    bool ReadBool(const std::string& Section, const std::string& Ident, bool Default) const;
    void WriteBool(const std::string& Section, const std::string& Ident, bool Value);
    TDateTime ReadDate(const std::string& Section, const std::string& Ident, TDateTime Default) const;
    TDateTime ReadTime(const std::string& Section, const std::string& Ident, TDateTime Default) const;
    TDateTime ReadDateTime(const std::string& Section, const std::string& Ident, TDateTime Default) const;
    void WriteDate(const std::string& Section, const std::string& Ident, TDateTime Value);
    void WriteTime(const std::string& Section, const std::string& Ident, TDateTime Value);
    void WriteDateTime(const std::string& Section, const std::string& Ident, TDateTime Value);
    //! Tolerant float: every character other than "+-0123456789Ee" counts as
    //! the decimal point, so "1,5" and "1.5" both read 1.5; empty or
    //! unreadable text gives Default.
    double ReadFloat(const std::string& Section, const std::string& Ident, double Default) const;
    //! General format, 15 significant digits, "." as decimal point.
    void WriteFloat(const std::string& Section, const std::string& Ident, double Value);

    //! Lines from "Num"+Ident and Ident+"1".., the current lines as defaults.
    void ReadStringList(const std::string& Section, const std::string& Ident, std::vector<std::string>& AList) const;
    void WriteStringList(const std::string& Section, const std::string& Ident, const std::vector<std::string>& AList);
    //! Font as the keys Ident+"_Name", "_Size", "_Bold", "_Italic",
    //! "_Underline", "_StrikeOut", "_Color"; each default is the current value.
    void ReadFont(const std::string& Section, const std::string& Ident, std::string& AName, std::int32_t& ASize,
                  std::int32_t& AColor, std::uint8_t& AStyle) const;
    void WriteFont(const std::string& Section, const std::string& Ident, const std::string& AName, std::int32_t ASize,
                   std::int32_t AColor, std::uint8_t AStyle);

    bool SectionExists(const std::string& Section) const;
    bool ValueExists(const std::string& Section, const std::string& Ident) const;
    //! Key names of a section (Strings is cleared first).
    void ReadSection(const std::string& Section, std::vector<std::string>& Strings) const;
    //! Section names (Strings is cleared first).
    void ReadSections(std::vector<std::string>& Strings) const;
    void EraseSection(const std::string& Section);
    void DeleteKey(const std::string& Section, const std::string& Ident);

    //! Collects writes in memory until the matching EndUpdate.
    void BeginUpdate() { ++FUpdateDepth; }
    void EndUpdate();

private:
    struct TLine {
        bool isKey = false;
        std::string key;   // key lines: the key as written
        std::string value; // key lines: the value; other lines: the raw text
    };
    struct TTextSection {
        std::string header; // raw header line
        std::string name;
        std::vector<TLine> lines;
    };

    void Parse(const std::string& content);
    const TTextSection* FindSection(const std::string& Section) const;
    TTextSection* FindSection(const std::string& Section);
    const TLine* FindKey(const std::string& Section, const std::string& Ident) const;
    bool ReadValue(const std::string& Section, const std::string& Ident, std::string& value) const;
    void Flush();

    std::string FFileName;
    std::string FBom;
    std::string FLineBreak = "\r\n";
    std::vector<std::string> FPreamble; // lines before the first section
    std::vector<TTextSection> FSections;
    int FUpdateDepth = 0;
};

//! Reads a whole file; false when it cannot be opened or read.
bool ReadFileBytes(const std::string& fileName, std::string& content);

} // namespace glacimo
