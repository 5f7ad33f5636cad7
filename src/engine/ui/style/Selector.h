#pragma once

#include "engine/core/DataNode.h"
#include "engine/core/HeapBytes.h"

namespace Tovemark::Engine {

class Element;

/// Type, #name, .class, *, :hover and :focus, joined by blanks (descendant) or > (child).
class Selector {
public:
    /// Throws ContentError.
    explicit Selector(const DataNode& text);

    /// Each element whose hover or focus had a say is marked, so that only those restyle when these change.
    bool Matches(const Element& element) const { return MatchesFrom(m_parts.size() - 1, element); }
    int Specificity() const { return m_specificity; }
    /// What the rightmost compound asks of the element itself, by which a sheet indexes its rules.
    struct Key {
        enum Kind { ANY, NAME, CLASS, TYPE } kind = ANY;
        std::string_view text;
    };
    /// The name if it asks for one, else its first class, else its type; ANY for * and states alone.
    Key SubjectKey() const;
    std::size_t HeapBytes() const { return Engine::HeapBytes(m_parts); }

private:
    /// What is asked of one element.
    struct Part {
        std::string type;
        std::string name;
        std::vector<std::string> classes;
        bool hover = false;
        bool focus = false;
        /// The part before must match the parent, not just any ancestor.
        bool isDirectChild = false;

        std::size_t HeapBytes() const { return Engine::HeapBytes(type, name, classes); }
    };

    Part ParsePart(std::string_view word, const DataNode& place);
    static bool MatchesPart(const Part& part, const Element& element);
    bool MatchesFrom(std::size_t index, const Element& element) const;

    std::vector<Part> m_parts;
    int m_specificity = 0;
};

} // namespace Tovemark::Engine
